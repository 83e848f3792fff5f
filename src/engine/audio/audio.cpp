/*
 * Plays sounds on numbered channels over an AudioDevice, keeping each channel's volume, pause
 * state and listener. Callers count channels from 1 and the device from 0, hence the channel - 1
 * in device calls. The end of a sound is noticed by asking the device: busy() finds it and
 * finish() frees the channel and tells the listener. Listeners may call back into this class, so
 * state is settled before they run.
 */
#include "engine/audio/audio.h"

#include "engine/base/log.h"

#include <algorithm>
#include <utility>

namespace engine {

Audio::Audio(AudioDevice& device, Resolver resolve) : device_(device), resolve_(std::move(resolve)) {}

Sound Audio::load(std::string_view name) {
    auto file = resolve_(name);
    if (!file) {
        // The empty Sound returned here is turned away by play(), so a missing file costs silence
        // and a log line.
        log("sound {}: no such resource", name);
        return {};
    }
    return Sound(std::string(name), device_.load(*file));
}

std::optional<int> Audio::play(const Sound& sound, PlayOptions options) {
    if (!sound.loaded() || options.loops < -1) return std::nullopt;
    // A channel whose sound ended since the last tick reports that end before it is reused; the
    // report may itself start a sound there, so the channel is looked at again afterwards.
    int channel = options.channel;
    if (channel == 0) {
        for (;;) {
            // The search counts an ended but unreported channel as free. Say 3 has ended: busy(3)
            // reports it, and if the listener plays something on 3, the channel is active again
            // and the search moves on.
            auto free = findFreeChannel();
            if (!free) return std::nullopt;
            if (!busy(*free) && !at(*free).active) {
                channel = *free;
                break;
            }
        }
    } else if (!valid(channel) || busy(channel) || at(channel).active) {
        return std::nullopt;
    }

    Channel& c = at(channel);
    c.active = true;
    c.paused = false;
    c.onComplete = std::move(options.onComplete);
    c.owner.reset();
    if (options.owner != nullptr) c.owner = options.owner->watch();
    applyVolume(channel);
    device_.start(channel - 1, *sound.clip_, options.loops);
    // The device is held but c.paused stays false, so coming back from suspension starts this
    // sound.
    if (suspended_) device_.pause(channel - 1);
    started_.push_back(sound.name());
    return channel;
}

void Audio::stop(int channel) {
    if (!valid(channel) || !at(channel).active) return;
    // The device stops before finish() runs, or the stop would cut off a sound the listener had
    // just started here.
    device_.stop(channel - 1);
    finish(channel, /*completed=*/false);
}

void Audio::stopAll() {
    for (int channel = 1; channel <= kChannels; ++channel) stop(channel);
}

void Audio::pause(int channel) {
    if (!valid(channel) || !busy(channel) || at(channel).paused) return;
    at(channel).paused = true;
    // While suspended the device is already held, so only the flag changes; setSuspended reads it
    // on return.
    if (!suspended_) device_.pause(channel - 1);
}

void Audio::resume(int channel) {
    if (!valid(channel) || !busy(channel) || !at(channel).paused) return;
    at(channel).paused = false;
    if (!suspended_) device_.resume(channel - 1);
}

void Audio::setVolume(int channel, float volume) {
    if (!valid(channel)) return;
    at(channel).volume = std::clamp(volume, 0.f, 1.f);
    applyVolume(channel);
}

float Audio::volume(int channel) const {
    return valid(channel) ? at(channel).volume : 0.f;
}

void Audio::setMasterVolume(float volume) {
    master_ = std::clamp(volume, 0.f, 1.f);
    for (int channel = 1; channel <= kChannels; ++channel) applyVolume(channel);
}

void Audio::applyVolume(int channel) {
    // A channel at 0.5 under a master of 0.4 plays at 0.2.
    device_.setVolume(channel - 1, at(channel).volume * master_);
}

bool Audio::isChannelActive(int channel) const {
    // The device must count a paused sound as playing, or pausing would look like the sound's end.
    return valid(channel) && at(channel).active && device_.playing(channel - 1);
}

bool Audio::isChannelPaused(int channel) const {
    return isChannelActive(channel) && at(channel).paused;
}

void Audio::reserveChannels(int n) {
    reserved_ = std::clamp(n, 0, kChannels);
}

std::optional<int> Audio::findFreeChannel() const {
    // With 2 reserved the search starts at channel 3; with all 32 reserved it finds nothing.
    for (int channel = reserved_ + 1; channel <= kChannels; ++channel) {
        if (!isChannelActive(channel)) return channel;
    }
    return std::nullopt;
}

std::vector<std::string> Audio::takeStarted() {
    return std::exchange(started_, {});
}

void Audio::update() {
    // Called for its side effect of reporting ended sounds; the answer isn't needed.
    for (int channel = 1; channel <= kChannels; ++channel) busy(channel);
}

void Audio::setSuspended(bool suspended) {
    if (suspended == suspended_) return;
    // Set before the loop, as busy() may run a listener that starts a sound, and play() must see
    // the new state.
    suspended_ = suspended;
    for (int channel = 1; channel <= kChannels; ++channel) {
        if (!busy(channel) || at(channel).paused) continue;
        if (suspended) {
            device_.pause(channel - 1);
        } else {
            device_.resume(channel - 1);
        }
    }
}

bool Audio::busy(int channel) {
    Channel& c = at(channel);
    if (!c.active) return false;
    if (device_.playing(channel - 1)) return true;
    finish(channel, /*completed=*/true);
    return false;
}

void Audio::finish(int channel, bool completed) {
    Channel& c = at(channel);
    auto onComplete = std::move(c.onComplete);
    // Read before the owner is reset below. Without an owner the listener is always told.
    bool ownerGone = c.owner && c.owner->expired();
    c.active = false;
    c.paused = false;
    c.onComplete = nullptr;
    c.owner.reset();
    // Last, as the listener may start the next sound on this very channel.
    if (onComplete && !ownerGone) onComplete(SoundEnded{channel, completed});
}

}  // namespace engine
