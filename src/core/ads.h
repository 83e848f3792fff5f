#pragma once
// The ad network's start and its one listener. The listener loads the ads, pauses the menu music
// while one covers the game, and pays a rewarded video through the code its screen set just
// before showing it. Only a rewarded video's reward pays, once; a video closed early pays nothing
// and leaves no code behind for a later ad to pay.
#include "core/app_state.h"
#include "core/saves.h"
#include "engine/base/lifetime.h"
#include "engine/services/ad_network.h"

#include <array>
#include <functional>
#include <memory>

namespace engine {
class Audio;
struct AdSettings;
}  // namespace engine

namespace gw {

// Whether an ad network start is a test run (the network shows test ads).
inline constexpr bool isDebugCopy = false;

class AdDispatch {
public:
    AdDispatch(engine::AdNetwork& network, const engine::AdSettings& settings, engine::Audio& audio,
               AppState& app, const Stored<KpData>& kpData);
    AdDispatch(const AdDispatch&) = delete;
    AdDispatch& operator=(const AdDispatch&) = delete;

    // Starts the network once the ads-consent popup has been answered; otherwise does nothing.
    void initAdNetworks();
    // Starts it whatever the stored answer: the consent popup's own start.
    void start();

    // What a screen pays for a video of its code; held until the owner ends or a newer one is set.
    void setRewardAction(VideoReward code, std::function<void()> action, const engine::Lifetime& owner);
    // What the rescue screen does when its video is closed before the reward.
    void setOnAdClosed(std::function<void()> action, const engine::Lifetime& owner);

    bool isLoaded(engine::AdKind kind) const { return network_.isLoaded(kind); }
    // Sets the code and shows the video; false (and no code) when none is loaded.
    bool showRewardedVideo(VideoReward code);
    bool showInterstitial();

    int starts() const { return starts_; }

private:
    struct Action {
        std::function<void()> fn;
        std::weak_ptr<const void> owner;
        bool call() const;
    };
    void listen(const engine::AdEvent& e);
    void loadAll(bool onlyMissing);
    void pay();

    engine::AdNetwork& network_;
    const engine::AdSettings& settings_;
    engine::Audio& audio_;
    AppState& app_;
    const Stored<KpData>& kpData_;
    std::array<Action, 7> rewards_{};  // by VideoReward
    Action onAdClosed_{};
    int starts_ = 0;
    engine::Lifetime lifetime_;
};

}  // namespace gw
