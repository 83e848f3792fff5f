/*
 * Gives ad kinds and phases fixed names as views of string literals, valid for the whole run.
 */
#include "engine/services/ad_network.h"

namespace engine {

std::string_view nameOf(AdKind kind) {
    return kind == AdKind::interstitial ? "interstitial" : "rewardedVideo";
}

std::string_view nameOf(AdPhase phase) {
    switch (phase) {
        case AdPhase::init: return "init";
        case AdPhase::loaded: return "loaded";
        case AdPhase::failed: return "failed";
        case AdPhase::displayed: return "displayed";
        case AdPhase::playbackBegan: return "playbackBegan";
        case AdPhase::playbackEnded: return "playbackEnded";
        case AdPhase::reward: return "reward";
        case AdPhase::clicked: return "clicked";
        case AdPhase::closed: return "closed";
    }
    // Only a value outside the enum gets here; without a default label, compilers can still warn
    // of a missing case.
    return "unknown";
}

}  // namespace engine
