/*
 * Keeps one audio handle per Sound, indexed by the enum's value, and plays through it. The handles
 * are filled in two parts, the table and highScore; playing never loads anything, so a sound asked
 * for too early stays silent.
 */
#include "core/sounds.h"

#include "engine/base/log.h"

namespace gw {

namespace {
constexpr std::size_t indexOf(Sound sound) {
    return static_cast<std::size_t>(sound);
}

// An omitted row fails as well: it leaves the last slot zeroed, so Sound 0 would stand at index
// 53.
constexpr bool tableInOrder() {
    for (std::size_t i = 0; i < soundFiles.size(); ++i) {
        if (indexOf(soundFiles[i].first) != i) return false;
    }
    return true;
}
static_assert(tableInOrder(), "soundFiles lists every Sound once, in the order of the enum");
}  // namespace

std::string_view soundFile(Sound sound) {
    return soundFiles[indexOf(sound)].second;
}

Sounds::Sounds(engine::Audio& audio) : audio_(audio) {}

void Sounds::loadTable() {
    if (tableLoaded_) return;
    tableLoaded_ = true;
    for (const auto& [sound, file] : soundFiles) {
        if (sound != Sound::highScore) handles_[indexOf(sound)] = audio_.load(file);
    }
}

void Sounds::loadLibrary() {
    auto& handle = handles_[indexOf(Sound::highScore)];
    // Unlike the table, which is tried once, highScore is tried again at each call until it loads.
    if (!handle.loaded()) handle = audio_.load(soundFile(Sound::highScore));
}

bool Sounds::loaded(Sound sound) const {
    return handles_[indexOf(sound)].loaded();
}

std::optional<int> Sounds::play(Sound sound, SoundPlay how) {
    const engine::Sound& handle = handles_[indexOf(sound)];
    if (!handle.loaded()) return std::nullopt;
    engine::PlayOptions options;
    options.channel = how.channel;
    options.loops = how.loops;
    return audio_.play(handle, std::move(options));
}

void Sounds::stop(int channel) {
    if (!audio_.isChannelActive(channel)) return;
    engine::log("audio stop");
    audio_.stop(channel);
}

}  // namespace gw
