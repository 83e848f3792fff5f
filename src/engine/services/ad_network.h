#pragma once
// An advertising network: started with an application id and one listener, it loads
// interstitials and rewarded videos by unit id (with the player's consent answer) and reports
// every step to that listener, on the game thread, as phases.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class AdKind { interstitial, rewardedVideo };

enum class AdPhase {
    init,           // the network has started
    loaded,         // an ad of `type` is ready to show
    failed,         // a load or a show failed; `response` says why
    displayed,      // an ad covers the game
    playbackBegan,  // a video has started
    playbackEnded,  // a video has played to its end
    reward,         // the player has earned a rewarded video's reward
    clicked,
    closed,  // the player has closed the ad; the game is back
};

std::string_view nameOf(AdKind kind);    // "interstitial", "rewardedVideo"
std::string_view nameOf(AdPhase phase);  // "init", "loaded", ...

struct AdEvent {
    AdPhase phase;
    std::optional<AdKind> type;  // none for "init"
    std::string provider;
    std::string response;  // the reason of a failure
};
using AdListener = std::function<void(const AdEvent&)>;

class AdNetwork {
public:
    virtual ~AdNetwork() = default;
    virtual void init(const std::string& appId, AdListener listener, bool testMode) = 0;
    // `personalised` carries the player's consent answer with every request.
    virtual void load(AdKind kind, const std::string& unitId, bool personalised) = 0;
    virtual bool isLoaded(AdKind kind) const = 0;
    virtual void show(AdKind kind) = 0;
};

}  // namespace engine
