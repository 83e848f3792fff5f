#include "engine/desktop/sdl_audio.h"

#include "engine/base/log.h"
#include "engine/storage/files.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

namespace {

constexpr int kRate = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;  // about 23 ms: short enough for hits to land on their frame
constexpr float kReleaseSeconds = 0.15f;

// Standard error, while one lives, goes to a scratch file; when it ends, every line but those
// starting with `prefix` passes on. A file rather than a pipe, so no writer can ever block.
class HeldBackLines {
public:
    explicit HeldBackLines(std::string prefix) : prefix_(std::move(prefix)), file_(std::tmpfile()) {
        if (file_ == nullptr) return;
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        if (saved_ < 0 || ::dup2(::fileno(file_), STDERR_FILENO) < 0) restore();
    }
    HeldBackLines(const HeldBackLines&) = delete;
    HeldBackLines& operator=(const HeldBackLines&) = delete;
    ~HeldBackLines() {
        if (file_ == nullptr) return;
        const bool held = saved_ >= 0;
        restore();
        if (held) passOn();
        std::fclose(file_);
    }

private:
    void restore() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
        saved_ = -1;
    }
    void passOn() {
        std::rewind(file_);
        std::array<char, 1024> line{};
        while (std::fgets(line.data(), line.size(), file_) != nullptr) {
            if (std::string_view(line.data()).starts_with(prefix_)) continue;
            std::fputs(line.data(), stderr);
        }
    }

    std::string prefix_;
    std::FILE* file_;
    int saved_ = -1;
};

// SDL's sound and the mixer, open at the game's rate; the reason when they cannot be.
std::optional<std::string> startMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fmt::format("no sound device ({})", SDL_GetError());
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) {
        std::string why = fmt::format("this SDL_mixer cannot decode MP3 ({})", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return why;
    }
    if (Mix_OpenAudioDevice(kRate, AUDIO_F32SYS, kOutputChannels, kBufferFrames, nullptr, 0) != 0) {
        std::string why = fmt::format("no sound device ({})", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return why;
    }
    return std::nullopt;
}

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::open() {
    std::optional<std::string> failure;
    {
        // With no sound card libasound writes a page of its own diagnostics while SDL probes for
        // one; the game's single line below says all of it.
        const HeldBackLines alsa("ALSA lib ");
        failure = startMixer();
    }
    if (failure) {
        log("sound: {}; playing silently", *failure);
        return nullptr;
    }
    // SDL_mixer only decodes; the channels are mixed by our own mixer, which SDL_mixer calls
    // for the whole of each buffer.
    Mix_AllocateChannels(0);
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
    Mix_HookMusic(&SdlAudioDevice::fill, device.get());
    return device;
}

SdlAudioDevice::SdlAudioDevice() : mixer_(kRate, kCeiling, kReleaseSeconds) {}

// On SDL's sound thread: one buffer of the device's interleaved stereo floats.
void SdlAudioDevice::fill(void* device, unsigned char* stream, int bytes) {
    std::span<float> samples(reinterpret_cast<float*>(stream),
                             static_cast<std::size_t>(bytes) / sizeof(float));
    static_cast<SdlAudioDevice*>(device)->mixer_.mix(samples);
}

SdlAudioDevice::~SdlAudioDevice() {
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<const AudioClip> SdlAudioDevice::load(const std::filesystem::path& file) {
    auto bytes = readFile(file);
    if (!bytes) {
        log("sound {}", bytes.error().message);
        return nullptr;
    }
    // Decoded whole, as the device's stereo floats, then held as 16-bit samples. The stream is
    // closed here on every path: this SDL_mixer leaks it on some failures when asked to close it.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    Mix_Chunk* chunk = stream != nullptr ? Mix_LoadWAV_RW(stream, /*freesrc=*/0) : nullptr;
    if (stream != nullptr) SDL_RWclose(stream);
    if (chunk == nullptr) {
        log("sound {}: cannot be read ({})", file.string(), Mix_GetError());
        return nullptr;
    }
    auto clip = PcmClip::fromStereo(
        std::span<const float>(reinterpret_cast<const float*>(chunk->abuf), chunk->alen / sizeof(float)));
    Mix_FreeChunk(chunk);
    return clip;
}

void SdlAudioDevice::start(int channel, const AudioClip& clip, int loops) {
    mixer_.start(channel, static_cast<const PcmClip&>(clip).shared_from_this(), loops);
}

void SdlAudioDevice::stop(int channel) {
    mixer_.stop(channel);
}
void SdlAudioDevice::pause(int channel) {
    mixer_.pause(channel);
}
void SdlAudioDevice::resume(int channel) {
    mixer_.resume(channel);
}

void SdlAudioDevice::setVolume(int channel, float volume) {
    mixer_.setVolume(channel, volume);
}

bool SdlAudioDevice::playing(int channel) const {
    return mixer_.playing(channel);
}

std::unique_ptr<AudioDevice> openAudioDevice(SilentAudioDevice::Clock gameTime) {
    if (auto device = SdlAudioDevice::open()) return device;
    return std::make_unique<SilentAudioDevice>(std::move(gameTime));
}

}  // namespace engine
