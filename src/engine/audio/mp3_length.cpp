/*
 * Finds the first believable frame, then walks from header to header, adding up the samples each
 * frame stands for. The first frame fixes the stream's version, layer and sample rate, and later
 * headers must agree with it. An info frame at the start is stepped over, but its delay and
 * padding are kept and taken off the total at the end. Bytes that do not parse are passed one at a
 * time, so damage costs only the frames it touches.
 */
#include "engine/audio/mp3_length.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace engine {

namespace {

enum class Version { mpeg1, mpeg2, mpeg25 };

struct FrameHeader {
    Version version;
    int layer;  // 1, 2 or 3
    int sampleRate;
    int bytes;  // the whole frame, header included
    int samples;
    bool mono;
};

constexpr int kBitrates[2][3][16] = {
    // MPEG-1: layers I, II, III (kbit/s); index 0 is "free format", 15 is invalid.
    {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448, 0},
     {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384, 0},
     {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0}},
    // MPEG-2 and 2.5
    {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256, 0},
     {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},
     {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0}},
};
constexpr int kSampleRates[3] = {44100, 48000, 32000};  // MPEG-1; halved for 2, quartered for 2.5

// Needs four bytes at the start of the span and rejects any reserved field, which keeps the table
// lookups below in range and the sample rate above zero.
std::optional<FrameHeader> parseHeader(std::span<const std::uint8_t> at) {
    if (at.size() < 4 || at[0] != 0xFF || (at[1] & 0xE0) != 0xE0) return std::nullopt;
    int versionBits = (at[1] >> 3) & 3;
    int layerBits = (at[1] >> 1) & 3;
    int bitrateIndex = at[2] >> 4;
    int rateIndex = (at[2] >> 2) & 3;
    if (versionBits == 1 || layerBits == 0 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) {
        return std::nullopt;  // reserved values, or free format, which no encoder we use writes
    }
    FrameHeader h{};
    h.version = versionBits == 3 ? Version::mpeg1 : versionBits == 2 ? Version::mpeg2 : Version::mpeg25;
    // The layer is stored backwards: bits 3 mean layer 1, and bits 1 mean layer 3.
    h.layer = 4 - layerBits;
    h.mono = (at[3] >> 6) == 3;
    h.sampleRate = kSampleRates[rateIndex] >> (h.version == Version::mpeg1   ? 0
                                               : h.version == Version::mpeg2 ? 1
                                                                             : 2);
    int bitrate = kBitrates[h.version == Version::mpeg1 ? 0 : 1][h.layer - 1][bitrateIndex] * 1000;
    int padding = (at[2] >> 1) & 1;
    // Layer 1 counts its length and padding in units of four bytes, so the division is cut to a
    // whole number before the multiplication by 4.
    if (h.layer == 1) {
        h.samples = 384;
        h.bytes = (12 * bitrate / h.sampleRate + padding) * 4;
    } else if (h.layer == 2 || h.version == Version::mpeg1) {
        h.samples = 1152;
        // For example, MPEG-1 layer 3 at 128 kbit/s and 44100 Hz gives 144 * 128000 / 44100 = 417
        // bytes, or 418 with padding.
        h.bytes = 144 * bitrate / h.sampleRate + padding;
    } else {
        h.samples = 576;
        h.bytes = 72 * bitrate / h.sampleRate + padding;
    }
    return h;
}

// Bitrate and mono are left out on purpose of the match, so a variable bitrate file still counts
// as one stream.
bool sameStream(const FrameHeader& a, const FrameHeader& b) {
    return a.version == b.version && a.layer == b.layer && a.sampleRate == b.sampleRate;
}

bool startsWith(std::span<const std::uint8_t> bytes, std::string_view text) {
    return bytes.size() >= text.size() && std::memcmp(bytes.data(), text.data(), text.size()) == 0;
}

// A leading ID3v2 tag may hold bytes that look like frame headers, so it is skipped whole.
size_t skipId3v2(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 10 || !startsWith(bytes, "ID3")) return 0;
    // The size is four bytes of seven bits each, high byte first: 0, 0, 2, 1 means 2 * 128 + 1 =
    // 257. It leaves out the ten-byte tag header, added below, and a size beyond the data is cut
    // to its end.
    size_t size = (size_t{bytes[6]} & 0x7F) << 21 | (size_t{bytes[7]} & 0x7F) << 14 |
                  (size_t{bytes[8]} & 0x7F) << 7 | (size_t{bytes[9]} & 0x7F);
    bool footer = (bytes[5] & 0x10) != 0;
    return std::min(bytes.size(), 10 + size + (footer ? 10 : 0));
}

// A frame that starts here and is followed by another frame of the same stream, or by the end.
std::optional<FrameHeader> frameAt(std::span<const std::uint8_t> bytes, size_t pos,
                                   const FrameHeader* stream) {
    auto h = parseHeader(bytes.subspan(pos));
    if (!h || (stream != nullptr && !sameStream(*h, *stream))) return std::nullopt;
    size_t next = pos + static_cast<size_t>(h->bytes);
    if (next > bytes.size()) return std::nullopt;  // cut short: not a whole frame
    // Only the search for the first frame asks for a matching successor, because a chance sync
    // pattern is likeliest there. With fewer than four bytes left after the frame there is no
    // header to check, and it is accepted.
    if (stream == nullptr && next + 4 <= bytes.size()) {
        auto following = parseHeader(bytes.subspan(next));
        if (!following || !sameStream(*following, *h)) return std::nullopt;
    }
    return h;
}

struct InfoFrame {
    int encoderDelay = 0;
    int padding = 0;
};

// The encoder's info frame ("Xing", "Info" or "VBRI") stands in the first frame's place.
std::optional<InfoFrame> readInfoFrame(std::span<const std::uint8_t> frame, const FrameHeader& h) {
    // The Xing or Info tag comes after the side information, whose size depends on version and
    // mono; VBRI sits at a fixed 32 bytes past the header and yields no trim here.
    size_t sideInfo = h.version == Version::mpeg1 ? (h.mono ? 17 : 32) : (h.mono ? 9 : 17);
    if (h.layer == 3 && frame.size() >= 4 + 32 + 4 && startsWith(frame.subspan(4 + 32), "VBRI"))
        return InfoFrame{};
    size_t at = 4 + sideInfo;
    if (h.layer != 3 || frame.size() < at + 8) return std::nullopt;
    auto tag = frame.subspan(at);
    if (!startsWith(tag, "Xing") && !startsWith(tag, "Info")) return std::nullopt;
    std::uint32_t flags =
        std::uint32_t{tag[4]} << 24 | std::uint32_t{tag[5]} << 16 | std::uint32_t{tag[6]} << 8 | tag[7];
    // Each flag announces an optional field before the extension. With all four set it starts at 8
    // + 4 + 4 + 100 + 4 = 120.
    size_t lame =
        8 + ((flags & 1) ? 4 : 0) + ((flags & 2) ? 4 : 0) + ((flags & 4) ? 100 : 0) + ((flags & 8) ? 4 : 0);
    InfoFrame info;
    // The encoder's extension: delay and padding are 12 bits each, 21 bytes into it.
    if (tag.size() >= lame + 24) {
        auto ext = tag.subspan(lame);
        // Bytes 0x24, 0x04, 0x50 split into a delay of 0x240 = 576 and a padding of 0x450 = 1104.
        info.encoderDelay = ext[21] << 4 | ext[22] >> 4;
        info.padding = (ext[22] & 0x0F) << 8 | ext[23];
    }
    return info;
}

}  // namespace

std::chrono::microseconds Mp3Length::duration() const {
    if (sampleRate <= 0) return {};
    // Adding half the rate before dividing rounds to the nearest microsecond instead of down.
    return std::chrono::microseconds((samples * 1'000'000 + sampleRate / 2) / sampleRate);
}

std::optional<Mp3Length> measureMp3(std::span<const std::uint8_t> bytes) {
    size_t pos = skipId3v2(bytes);
    std::optional<FrameHeader> stream;
    while (pos + 4 <= bytes.size() && !(stream = frameAt(bytes, pos, nullptr))) ++pos;
    if (!stream) return std::nullopt;

    Mp3Length length{.sampleRate = stream->sampleRate};
    InfoFrame trim;
    // Without an info frame pos stays put, so the loop below counts this first frame as sound.
    if (auto info = readInfoFrame(bytes.subspan(pos, static_cast<size_t>(stream->bytes)), *stream)) {
        trim = *info;
        pos += static_cast<size_t>(stream->bytes);
    }
    while (pos + 4 <= bytes.size()) {
        auto rest = bytes.subspan(pos);
        // Trailing tags are text and may imitate headers, so the walk ends at the first one.
        if (startsWith(rest, "TAG") || startsWith(rest, "APETAGEX") || startsWith(rest, "LYRICS")) break;
        if (auto h = frameAt(bytes, pos, &*stream)) {
            length.frames += 1;
            length.samples += h->samples;
            pos += static_cast<size_t>(h->bytes);
        } else {
            ++pos;  // damage between frames: look for the next one
        }
    }
    if (length.frames == 0) return std::nullopt;
    // 100 frames of 1152 samples with 576 and 1104 to trim leave 113520. A trim longer than the
    // sound gives zero, not a negative length.
    length.samples = std::max<std::int64_t>(0, length.samples - trim.encoderDelay - trim.padding);
    return length;
}

}  // namespace engine
