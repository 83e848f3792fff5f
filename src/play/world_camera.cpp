/*
 * Runs the opening timer and the swipe handling of the world. The world's touch handler is
 * installed by listen, removed for the length of a swipe's pan and put back by a timer. While
 * installed, it tracks at most two fingers and measures a one-finger move from where that finger
 * went down. Every touch it gets is reported as handled, whether or not it starts a pan.
 */
#include "play/world_camera.h"

#include "engine/display/group.h"
#include "launcher/arrow.h"
#include "launcher/camera.h"
#include "play/level.h"
#include "world/attempt.h"

namespace gw {

using namespace std::chrono_literals;

namespace {
constexpr engine::Millis openingDelay = 1000ms;
constexpr engine::Millis panTime = 400ms;
constexpr engine::Millis afterPan = 100ms;
constexpr float swipeDistance = 20;
constexpr int centredLevel = 36;  // its view stays on the middle of the world until the player moves it
constexpr std::size_t maxFingers = 2;
}  // namespace

WorldCamera::WorldCamera(Level& level) : level_(level) {
    Attempt& attempt = level.attempt();
    // The pan starts at 1000 ms and swipes are heard from 1000 + 400 + 100 = 1500 ms; level 36
    // skips the pan and hears them from 1100 ms.
    attempt.after(openingDelay, level.world(), [this] {
        Attempt& a = level_.attempt();
        if (level_.place.level == centredLevel) {
            a.after(afterPan, level_.world(), [this] { listen(); });
            return;
        }
        level_.camera().panToLeftEdge(panTime);
        a.after(panTime + afterPan, level_.world(), [this] { listen(); });
    });
}

void WorldCamera::listen() {
    // Fingers lifted while nothing listened are forgotten, so they mark no two-finger gesture.
    fingers_.clear();
    multiTouch_ = false;
    holdsFocus_ = false;
    listening_ = true;
    level_.world().onTouch = [this](engine::TouchEvent& e) { return onTouch(e); };
}

void WorldCamera::stopListening() {
    listening_ = false;
    level_.world().onTouch = nullptr;
}

bool WorldCamera::onTouch(engine::TouchEvent& e) {
    const Attempt& attempt = level_.attempt();
    if (attempt.gameOverFlag || attempt.levelCompleteFlag || attempt.focusFlag) return true;
    // A third finger is swallowed without being stored, so fingers_ stays within two entries.
    if (!fingers_.contains(e.id) && fingers_.size() >= maxFingers) return true;
    switch (e.phase) {
        case engine::TouchPhase::Began:
            if (!fingers_.empty()) multiTouch_ = true;
            if (!holdsFocus_) {
                e.setFocus(&level_.world());
                holdsFocus_ = true;
                fingers_.clear();
            }
            fingers_[e.id] = e.start;
            break;
        case engine::TouchPhase::Moved:
            e.setFocus(nullptr);
            holdsFocus_ = false;
            if (!multiTouch_ && !panning_ && !level_.camera().panning()) {
                level_.attempt().swipeFlag = true;
                const auto down = fingers_.find(e.id);
                // From a down at x = 100, a move to 121 gives 21 and pans to the left edge; a move
                // to 120 gives exactly 20 and does nothing. A finger with no stored down is
                // measured from the event's own start.
                const float dx = e.position.x - (down != fingers_.end() ? down->second : e.start).x;
                if (dx > swipeDistance) pan(true);
                if (dx < -swipeDistance) pan(false);
            }
            multiTouch_ = false;
            break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Cancelled:
            e.setFocus(nullptr);
            holdsFocus_ = false;
            fingers_.clear();
            multiTouch_ = false;
            break;
    }
    return true;
}

void WorldCamera::pan(bool toLeftEdge) {
    stopListening();
    panning_ = true;
    if (toLeftEdge) {
        level_.camera().panToLeftEdge(panTime);
    } else {
        level_.camera().panToRightEdge(panTime);
    }
    // Timed rather than chained to the pan, which the shot camera may replace before it ends.
    level_.attempt().after(panTime + afterPan, level_.world(), [this] {
        // Cleared even when the attempt was decided during the pan; the handler then stays off and
        // the saw display is not shown.
        panning_ = false;
        const Attempt& attempt = level_.attempt();
        if (attempt.gameOverFlag || attempt.levelCompleteFlag) return;
        listen();
        level_.arrow().showSawDisplay();
    });
}

}  // namespace gw
