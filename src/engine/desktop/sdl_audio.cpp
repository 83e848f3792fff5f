#include "engine/desktop/sdl_audio.h"

#include "engine/base/log.h"
#include "engine/storage/files.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

namespace engine {

namespace {

constexpr int kRate = 44100;
constexpr int kBufferFrames = 1024;  // about 23 ms: short enough for hits to land on their frame

class SdlClip final : public AudioClip {
public:
    explicit SdlClip(Mix_Chunk* chunk) : chunk_(chunk) {}
    SdlClip(const SdlClip&) = delete;
    SdlClip& operator=(const SdlClip&) = delete;
    ~SdlClip() override { Mix_FreeChunk(chunk_); }  // halts any channel still playing it
    Mix_Chunk* chunk() const { return chunk_; }

private:
    Mix_Chunk* chunk_;
};

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("sound: no sound device ({}); playing silently", SDL_GetError());
        return nullptr;
    }
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) {
        log("sound: this SDL_mixer cannot decode MP3 ({}); playing silently", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) != 0) {
        log("sound: no sound device ({}); playing silently", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice());
}

SdlAudioDevice::~SdlAudioDevice() {
    Mix_HaltChannel(-1);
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
    // Decoded whole into the chunk's own memory. The stream is closed here on every path: this
    // SDL_mixer leaks it on some failures when asked to close it itself.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    Mix_Chunk* chunk = stream != nullptr ? Mix_LoadWAV_RW(stream, /*freesrc=*/0) : nullptr;
    if (stream != nullptr) SDL_RWclose(stream);
    if (chunk == nullptr) {
        log("sound {}: cannot be read ({})", file.string(), Mix_GetError());
        return nullptr;
    }
    return std::make_shared<SdlClip>(chunk);
}

void SdlAudioDevice::start(int channel, const AudioClip& clip, int loops) {
    if (Mix_PlayChannel(channel, static_cast<const SdlClip&>(clip).chunk(), loops) < 0) {
        log("sound: channel {} would not play ({})", channel + 1, Mix_GetError());
    }
}

void SdlAudioDevice::stop(int channel) {
    Mix_HaltChannel(channel);
}
void SdlAudioDevice::pause(int channel) {
    Mix_Pause(channel);
}
void SdlAudioDevice::resume(int channel) {
    Mix_Resume(channel);
}

void SdlAudioDevice::setVolume(int channel, float volume) {
    Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

bool SdlAudioDevice::playing(int channel) const {
    return Mix_Playing(channel) != 0;
}

std::unique_ptr<AudioDevice> openAudioDevice(SilentAudioDevice::Clock gameTime) {
    if (auto device = SdlAudioDevice::open()) return device;
    return std::make_unique<SilentAudioDevice>(std::move(gameTime));
}

}  // namespace engine
