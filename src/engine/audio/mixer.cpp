/*
 * Adds the active, unpaused voices into one stereo buffer and limits the sum. Control calls only
 * change a voice's fields; playback moves forward in mix(), which steps each voice's frame and
 * ends it when its loops run out. Both take the same mutex, so a clip cannot be released while its
 * samples are being read. Channel numbers out of range are ignored.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::shared_ptr<const PcmClip> PcmClip::fromStereo(std::span<const float> samples) {
    // The top is held at 32767 because 1.0 times 32768 does not fit in 16 bits and would wrap to
    // the lowest value.
    const auto to16 = [](float s) {
        return static_cast<std::int16_t>(std::lround(std::clamp(s, -1.f, 32767.f / 32768) * 32768));
    };
    const std::size_t frames = samples.size() / 2;
    bool same = true;
    // Sides are compared after rounding, so a difference too small to survive 16 bits still gives
    // one channel.
    for (std::size_t f = 0; f < frames && same; ++f) same = to16(samples[2 * f]) == to16(samples[2 * f + 1]);
    const int channels = same ? 1 : 2;
    std::vector<std::int16_t> held;
    held.reserve(frames * static_cast<std::size_t>(channels));
    for (std::size_t f = 0; f < frames; ++f) {
        held.push_back(to16(samples[2 * f]));
        if (channels == 2) held.push_back(to16(samples[2 * f + 1]));
    }
    return std::shared_ptr<const PcmClip>(new PcmClip(std::move(held), channels));
}

Mixer::Voice* Mixer::voice(int channel) {
    return channel >= 0 && channel < kChannels ? &voices_[static_cast<std::size_t>(channel)] : nullptr;
}

void Mixer::start(int channel, std::shared_ptr<const PcmClip> clip, int loops) {
    std::lock_guard lock(mutex_);
    if (Voice* v = voice(channel)) {
        const float volume = v->volume;
        *v = {.clip = std::move(clip), .loopsLeft = loops, .active = true, .volume = volume};
        // A null or empty clip leaves the channel idle; mix() relies on this, as it reads a frame
        // before checking for the end.
        v->active = v->clip && v->clip->frames() > 0;
    }
}

void Mixer::stop(int channel) {
    std::lock_guard lock(mutex_);
    if (Voice* v = voice(channel)) {
        v->active = v->paused = false;
        v->clip.reset();
    }
}

void Mixer::pause(int channel) {
    std::lock_guard lock(mutex_);
    if (Voice* v = voice(channel)) v->paused = v->active;
}

void Mixer::resume(int channel) {
    std::lock_guard lock(mutex_);
    if (Voice* v = voice(channel)) v->paused = false;
}

void Mixer::setVolume(int channel, float volume) {
    std::lock_guard lock(mutex_);
    if (Voice* v = voice(channel)) v->volume = std::clamp(volume, 0.f, 1.f);
}

bool Mixer::playing(int channel) const {
    std::lock_guard lock(mutex_);
    return channel >= 0 && channel < kChannels && voices_[static_cast<std::size_t>(channel)].active;
}

void Mixer::mix(std::span<float> stereo) {
    std::fill(stereo.begin(), stereo.end(), 0.f);
    const std::size_t frames = stereo.size() / 2;
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        if (!v.active || v.paused) continue;
        const PcmClip& clip = *v.clip;
        for (std::size_t f = 0; f < frames && v.active; ++f) {
            stereo[2 * f] += clip.sample(v.frame, 0) * v.volume;
            stereo[2 * f + 1] += clip.sample(v.frame, 1) * v.volume;
            // With loops at 2 the end is reached three times: 2 becomes 1, 1 becomes 0, then the
            // voice stops. At -1 neither branch applies and the clip starts over.
            if (++v.frame < clip.frames()) continue;
            v.frame = 0;
            if (v.loopsLeft == 0)
                v.active = false;
            else if (v.loopsLeft > 0)
                --v.loopsLeft;
        }
    }
    limiter_.process(stereo, 2);
}

}  // namespace engine
