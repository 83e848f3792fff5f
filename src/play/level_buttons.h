#pragma once
// The retry and pause buttons at the top left, pausing when the app is suspended, and the pause
// button's pulse while no level saw is left. A retry before the attempt's energy point is taken
// pays the powers back and leaves at once; after it, the player is asked first.
#include "engine/base/events.h"
#include "launcher/powers_help.h"
#include "play/hud_button.h"

#include <memory>

namespace gw {

class Level;

class LevelButtons {
public:
    explicit LevelButtons(Level& level);

    HudButton& retry() const { return *retry_; }
    HudButton& pause() const { return *pause_; }
    // The launcher blocks both around the last saw; a resume frees them.
    void setActive(bool active);

    void onRetryTouch();
    // The pause button's release, and suspension while the suspend handler listens.
    enum class PauseCause { button, suspend };
    void onPause(PauseCause cause);

    // Suspending the app pauses the attempt from the start on; a tutorial hint drops the handler
    // while it is open, the Skip sweep and the teardown for good.
    void listenForSuspend();
    void dropSuspendHandler() { suspend_.reset(); }
    bool listensForSuspend() const { return static_cast<bool>(suspend_); }

    void pulsePause();
    void stopPulse() { pulse_.stop(); }
    bool pulsing() const { return pulse_.running(); }

private:
    Level& level_;
    std::unique_ptr<HudButton> retry_, pause_;
    engine::Subscription suspend_;
    PauseButtonPulse pulse_;
};

}  // namespace gw
