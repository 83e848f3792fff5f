#pragma once
// What the popups over a level need of the level itself. The popups never name the level's
// classes: the level fills these hooks when it opens one, and a hook left empty does nothing, so
// every popup can also be opened on its own, over any scene.
#include "world/saw_queue.h"

#include <functional>
#include <optional>

namespace gw {

// The turn's flags that the popups write and the launcher, the HUD and the level logic read. An
// empty one is left as it is; the level applies them all before anything else happens.
struct TurnFlags {
    std::optional<int> rescueAttempts{};
    std::optional<bool> rescueScreen{};
    std::optional<bool> gameOverScreen{};
    std::optional<bool> gameOverFlag{};
    std::optional<bool> afterRescueSawAdded{};
    std::optional<bool> doNotCall{};
    std::optional<bool> shouldCall{};
    std::optional<bool> retryAnimStarted{};
    std::optional<bool> pauseFlag{};
    std::optional<bool> callrescueScreen{};
    std::optional<bool> ExtraScreen{};
    std::optional<bool> hudButtonsActive{};  // `isActive` of the HUD's retry and pause buttons
    bool operator==(const TurnFlags&) const = default;
};

// The HUD's powers in stock for this attempt.
struct PowerStock {
    int spike = 0;
    int bigSaw = 0;
    int skip = 0;
};

// The two powers a gift can add: "Match" (the spike) and "Big Saw".
enum class GiftPower { match = 1, bigSaw = 2 };

struct LevelHooks {
    // The attempt is torn down for good (its timers, listeners and particle effects end).
    std::function<void()> destroy;
    // retryTouch: true once the player has chosen to replay or leave; the launcher then readies
    // no further saw.
    std::function<void(bool)> setRetryTouch;
    std::function<void(const TurnFlags&)> setFlags;
    // Every running particle effect is cleared, and the particles stop updating.
    std::function<void()> clearParticles;
    std::function<void()> resumeParticles;
    // The aiming hint's banner, when it is on screen, goes for good.
    std::function<void()> removeHint;
    // The attempt is lost: the level logic shows the level-fail popup.
    std::function<void()> gameOver;
    // The rescue saws replace the tray and a launcher is readied with them.
    std::function<void(Rescue)> giveSawsOnRescue;
    // The pause button pulses until a saw is readied again.
    std::function<void()> pulsePauseButton;
    std::function<PowerStock()> powers;
    // One more of the power on the HUD: its count and label, its icon shown.
    std::function<void(GiftPower)> addPower;

    void flags(const TurnFlags& f) const {
        if (setFlags) setFlags(f);
    }
    static void call(const std::function<void()>& hook) {
        if (hook) hook();
    }
};

}  // namespace gw
