/*
 * Decides what a press on a video button leads to, and holds the animations that such buttons and
 * their popups share. A popup scales from its origin, so each change of scale is paired with a
 * move from originAtScale that keeps the stage's centre still. No reward is paid here; the code is
 * only handed on to the ads.
 */
#include "economy/video_offer.h"

#include "core/alerts.h"
#include "core/game.h"
#include "core/outlined_text.h"
#include "core/popup_kit.h"
#include "engine/display/sprite.h"
#include "engine/display/transitions.h"

namespace gw {

using namespace engine;
using namespace std::chrono_literals;

namespace {

// Popups are drawn in stage points from the stage's corner: scaling one about the stage's centre
// moves its origin by as much as the centre would move.
constexpr Vec2 stageCentre{240, 160};
// At scale 1.1 the origin goes to (-24, -16), and the centre stays put: 240 x 1.1 - 24 = 240.
Vec2 originAtScale(float scale) {
    return stageCentre * (1 - scale);
}

}  // namespace

// The starting alpha is left as the popup has it, so only a popup that arrives transparent fades
// in.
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
    // True means the video is on; the note is only for false.
    if (game.ads.showRewardedVideo(code)) return;
    auto& alert = showAlert(game, note.title, note.lines);
    if (note.grow) {
        // Unlike growIn, this stays at 1.05 and does not settle back.
        const Vec2 at = originAtScale(1.05f);
        alert.transition({.x = at.x, .y = at.y, .xScale = 1.05f, .yScale = 1.05f, .alpha = 1, .time = 200ms});
    } else {
        popIn(alert);
    }
}

void addShine(Group& button, Vec2 size) {
    auto sheet = ImageSheet::grid("image/greenButton.png", {128, 128}, 6, {384, 256});
    auto& shine = button.add<Sprite>(
        sheet, std::vector<SpriteSequence>{
                   {.name = "shine", .start = 1, .count = 6, .time = 500ms, .loopCount = 1}});
    shine.setSize(size);
    shine.setAlpha(0.5f);
    shine.setVisible(false);
    shine.after(1500ms, [s = Ref<Sprite>(shine)] {
        if (s) shineAnimation(*s);
    });
}

void pulse(DisplayObject& button) {
    for (int i = 0; i < 4; ++i) {
        // Even steps grow and odd ones shrink, started at 0, 300, 600 and 900 ms, so the button
        // ends at scale 1.
        const float to = i % 2 == 0 ? 1.1f : 1.f;
        button.transition({.xScale = to, .yScale = to, .time = 300ms, .delay = Millis(300 * i)});
    }
}

std::string earnedText(int amount, const std::string& what) {
    return "You've earned " + std::to_string(amount) + " " + what + " for Watching Video.";
}

}  // namespace gw
