#pragma once
// Small MP3 streams built byte by byte: frame headers with silent payloads, an encoder info frame,
// tags before and after. Enough to know each stream's exact length in advance.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace engine::testing {

using Bytes = std::vector<std::uint8_t>;

// MPEG-1 layer III, 128 kbit/s, stereo, no CRC: 48 kHz frames are 384 bytes and last exactly 24 ms.
inline Bytes mpeg1Frame(bool at48k = false, bool padded = false) {
    int bytes = at48k ? 384 : 417 + (padded ? 1 : 0);
    Bytes frame(static_cast<size_t>(bytes), 0);
    frame[0] = 0xFF;
    frame[1] = 0xFB;
    frame[2] = static_cast<std::uint8_t>(0x90 | (at48k ? 0x04 : 0) | (padded ? 0x02 : 0));
    frame[3] = 0x00;
    return frame;
}

// MPEG-2 layer III, 64 kbit/s, 22,050 Hz, mono: 576 samples a frame.
inline Bytes mpeg2MonoFrame() {
    Bytes frame(208, 0);
    frame[0] = 0xFF;
    frame[1] = 0xF3;
    frame[2] = 0x80;
    frame[3] = 0xC0;
    return frame;
}

// The encoder's info frame, recording the delay and padding that a gapless player takes off.
inline Bytes infoFrame(int delay, int padding) {
    Bytes frame = mpeg1Frame();
    const size_t tag = 4 + 32;  // after the stereo side information
    const std::string info = "Info";
    std::copy(info.begin(), info.end(), frame.begin() + tag);
    frame[tag + 7] = 0x0F;  // frame count, byte count, table of contents, quality
    const size_t ext = tag + 8 + 4 + 4 + 100 + 4;
    const std::string version = "LAME3.100";
    std::copy(version.begin(), version.end(), frame.begin() + ext);
    frame[ext + 21] = static_cast<std::uint8_t>(delay >> 4);
    frame[ext + 22] = static_cast<std::uint8_t>((delay & 0x0F) << 4 | padding >> 8);
    frame[ext + 23] = static_cast<std::uint8_t>(padding & 0xFF);
    return frame;
}

inline Bytes id3v2(const Bytes& content) {
    Bytes tag = {'I', 'D', '3', 3, 0, 0};
    size_t n = content.size();
    for (int shift : {21, 14, 7, 0}) tag.push_back(static_cast<std::uint8_t>((n >> shift) & 0x7F));
    tag.insert(tag.end(), content.begin(), content.end());
    return tag;
}

inline Bytes join(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

inline Bytes repeat(const Bytes& frame, int times) {
    Bytes out;
    for (int i = 0; i < times; ++i) out.insert(out.end(), frame.begin(), frame.end());
    return out;
}

}  // namespace engine::testing
