/*
 * Starts the ad network and turns its events into ad loads, music pauses and payments. A screen
 * first registers its action for a reward code; showRewardedVideo then notes the code in the app
 * state, and listen passes the network's reward or end event to pay, which clears the code and
 * runs the action. Actions are kept with a watch on their owner's lifetime, so one whose screen
 * has ended is skipped.
 */
#include "core/ads.h"

#include "core/sounds.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/services/settings.h"

namespace gw {

using engine::AdEvent;
using engine::AdKind;
using engine::AdPhase;

namespace {
std::size_t indexOf(VideoReward code) {
    return static_cast<std::size_t>(code);
}
}  // namespace

// Returns false when no action is set or its owner has ended, which lets pay log that nothing was
// paid.
bool AdDispatch::Action::call() const {
    if (!fn || owner.expired()) return false;
    auto keep = fn;  // the action may set a new one while it runs
    keep();
    return true;
}

AdDispatch::AdDispatch(engine::AdNetwork& network, const engine::AdSettings& settings, engine::Audio& audio,
                       AppState& app, const Stored<KpData>& kpData)
    : network_(network), settings_(settings), audio_(audio), app_(app), kpData_(kpData) {}

void AdDispatch::initAdNetworks() {
    // The loaded test has to come first, as the second test reads the stored data.
    if (!kpData_.loaded() || !kpData_->GDPRPopupLanuch) return;
    start();
}

void AdDispatch::start() {
    ++starts_;
    engine::log("starting the ad network");
    // The callback holds a watch on lifetime_, so an event that arrives after this object has
    // ended is dropped before this is used.
    network_.init(
        settings_.appId,
        [this, life = lifetime_.watch()](const AdEvent& e) {
            if (!life.expired()) listen(e);
        },
        isDebugCopy);
}

void AdDispatch::setRewardAction(VideoReward code, std::function<void()> action,
                                 const engine::Lifetime& owner) {
    rewards_[indexOf(code)] = {std::move(action), owner.watch()};
}

void AdDispatch::setOnAdClosed(std::function<void()> action, const engine::Lifetime& owner) {
    onAdClosed_ = {std::move(action), owner.watch()};
}

bool AdDispatch::showRewardedVideo(VideoReward code) {
    if (!network_.isLoaded(AdKind::rewardedVideo)) return false;
    // Set after the loaded test, so a refused call leaves no code, and before show, so the code is
    // in place for any event the showing brings.
    app_.isVideoWatched = code;
    network_.show(AdKind::rewardedVideo);
    return true;
}

bool AdDispatch::showInterstitial() {
    if (!network_.isLoaded(AdKind::interstitial)) return false;
    network_.show(AdKind::interstitial);
    return true;
}

void AdDispatch::loadAll(bool onlyMissing) {
    // With onlyMissing false both kinds are requested again. The consent flag is read at each
    // request, so a changed choice reaches the next load.
    if (!onlyMissing || !network_.isLoaded(AdKind::interstitial))
        network_.load(AdKind::interstitial, settings_.interstitialUnitId, app_.IsGDPRAccepted);
    if (!onlyMissing || !network_.isLoaded(AdKind::rewardedVideo))
        network_.load(AdKind::rewardedVideo, settings_.rewardedUnitId, app_.IsGDPRAccepted);
}

void AdDispatch::pay() {
    const VideoReward code = app_.isVideoWatched;
    if (code == VideoReward::none) return;
    // The code goes first: a reward that arrives twice pays once.
    app_.isVideoWatched = VideoReward::none;
    // The gameplay music resumes even when the rescue action can no longer run.
    if (code == VideoReward::rescueSaw) audio_.resume(gameplayMusicChannel);
    if (!rewards_[indexOf(code)].call()) engine::log("ad: nothing to pay for reward code {}", indexOf(code));
}

void AdDispatch::listen(const AdEvent& e) {
    const std::string_view kind = e.type ? engine::nameOf(*e.type) : std::string_view("network");
    engine::log("ad {}: {}", kind, engine::nameOf(e.phase));
    switch (e.phase) {
        case AdPhase::init: loadAll(false); break;
        case AdPhase::loaded:
        case AdPhase::clicked: break;
        case AdPhase::displayed:
        case AdPhase::playbackBegan: audio_.pause(menuMusicChannel); break;
        case AdPhase::playbackEnded:
        // The end of playback and the reward may both arrive for one video. Whichever comes first
        // pays; the other finds the code at none and pay returns.
        case AdPhase::reward:
            audio_.resume(menuMusicChannel);
            // Only a rewarded video pays: an interstitial that plays a clip to its end does not.
            if (e.type == AdKind::rewardedVideo) pay();
            loadAll(true);
            break;
        case AdPhase::closed: {
            audio_.resume(menuMusicChannel);
            // After a paid video the code is already none, so closing it runs no action. If it
            // still reads rescueSaw, the reward did not come: the code is cleared first and then
            // the rescue screen's closing action runs.
            const VideoReward unpaid =
                e.type == AdKind::rewardedVideo ? app_.isVideoWatched : VideoReward::none;
            // A video closed before its reward leaves no code behind for a later ad to pay.
            if (unpaid != VideoReward::none) app_.isVideoWatched = VideoReward::none;
            if (unpaid == VideoReward::rescueSaw) onAdClosed_.call();
            loadAll(true);
            break;
        }
        case AdPhase::failed:
            audio_.resume(menuMusicChannel);
            engine::log("ad {} failed: {}", kind, e.response);
            break;
    }
}

}  // namespace gw
