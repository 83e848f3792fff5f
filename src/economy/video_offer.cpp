#include "economy/video_offer.h"

#include "core/alerts.h"
#include "core/game.h"
#include "core/popup_kit.h"
#include "engine/display/transitions.h"

namespace gw {

using namespace engine;
using namespace std::chrono_literals;

namespace {

// Popups are drawn in stage points from the stage's corner: scaling one about the stage's centre
// moves its origin by as much as the centre would move.
constexpr Vec2 stageCentre{240, 160};
Vec2 originAtScale(float scale) {
    return stageCentre * (1 - scale);
}

}  // namespace

Group& growIn(Group& popup, float peak, float from) {
    popup.setScale(from);
    popup.setPosition(originAtScale(from));
    const Vec2 at = originAtScale(peak);
    popup.transition({.x = at.x, .y = at.y, .xScale = peak, .yScale = peak, .alpha = 1, .time = 200ms})
        .then([p = Ref<Group>(popup)] {
            if (p) p->transition({.x = 0, .y = 0, .xScale = 1, .yScale = 1, .time = 50ms});
        });
    return popup;
}

void offerVideo(Game& game, VideoReward code, const VideoMissingNote& note) {
    if (!game.app.internet) {
        growIn(connectionErrorScreen(game));
        return;
    }
    if (game.ads.showRewardedVideo(code)) return;
    auto& alert = showAlert(game, note.title, note.lines);
    if (note.grow) {
        const Vec2 at = originAtScale(1.05f);
        alert.transition({.x = at.x, .y = at.y, .xScale = 1.05f, .yScale = 1.05f, .alpha = 1, .time = 200ms});
    } else {
        popIn(alert);
    }
}

std::string earnedText(int amount, const std::string& what) {
    return "You've earned " + std::to_string(amount) + " " + what + " for Watching Video.";
}

}  // namespace gw
