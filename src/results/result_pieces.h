#pragma once
// The pieces the level-complete, game-complete and level-fail popups are built from: the opening
// that ends the attempt, counters that run up to their figures, the star display and the new-best
// badge, the interstitial turn, the shop button, the one latch that lets only one way out act, and
// the steps of leaving by a button or by the back key.
#include "core/popup_kit.h"
#include "core/sounds.h"
#include "engine/display/transitions.h"
#include "engine/time/scheduler.h"
#include "results/level_hooks.h"
#include "results/result_rules.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

class Game;

// The result popups' light lettering on their dark panel, and the hint strip's.
inline constexpr engine::Color kResultCream = engine::Color::rgb255(255, 251, 232);
// Writing that stands on the parchment of the panel itself.
inline constexpr engine::Color kResultInk = engine::Color::rgb255(84, 44, 14);
inline constexpr engine::Color kResultAqua = engine::Color::rgb255(165, 255, 240);
// Home stands at the panel's top left, beside its frame as the shop button does below, so that
// neither hides a corner of the frame.
inline constexpr engine::Vec2 homeAt{43, 45};

// How a counter runs: every 80 ms a random step, sounding from its `soundFrom`th tick on.
struct CounterSpec {
    int target = 0;
    int divisor = 10;
    int soundFrom = 1;
    float room = 0;  // the width the label may take, when it has a neighbour on its right
    // Writes the running value into the label; plain grouped digits unless told.
    std::function<void(engine::Text&, int)> show{};
};

// Where the star display stands: the slots' centres and the two pictures' sizes.
struct StarLook {
    std::vector<engine::Vec2> slots;
    engine::Vec2 slotSize;
    engine::Vec2 starSize;
};

// The reward row: the coin, gem and energy icons, each with its figure on its right.
struct RewardRow {
    engine::Image* coin = nullptr;
    engine::Image* gem = nullptr;
    engine::Image* energy = nullptr;
    engine::Text* coins = nullptr;  // left-aligned: it grows to the right as it counts
    engine::Text* gems = nullptr;
    engine::Text* energyText = nullptr;
};
struct RewardPlaces {
    engine::Vec2 coin{};
    float coinsDx = 13, gemDx = 78, gemsDx = 96, energyDx = 117, energyTextDx = 137;  // from the coin
    engine::Vec2 energySize{20, 22};
};

// A way out of the popup: the scene it leads to, and what is set for that scene first.
struct Leave {
    std::string_view scene;
    std::function<void()> before{};
    bool keepGroup = false;  // the popup stays in view during the cross-fade and goes with the level
    bool clearParticles = true;
};

// What a popup's buttons share once the builder has returned.
struct ResultState {
    Game& game;
    LevelHooks hooks;
    engine::Ref<engine::Group> group;
    std::shared_ptr<Guard> latch;  // taken by the first way out for good, by the shop for a second
    std::vector<engine::TransitionHandle> starTransitions{};
    std::vector<engine::TimerHandle> timers{};    // the star timers
    std::vector<engine::TimerHandle> counters{};  // the number counters

    // Every animation stops where it stands.
    void stopAnimations();
    // The counters stop where they stand; the stars and the badge go on.
    void stopCounters();
    // Steps 2 to 10 of leaving, from the particle effects to the scene change.
    void leave(const Leave& way);
    // The back key: as leaving, whatever the latch says, to level selection.
    void backToLevelSelection();
};

class ResultScreen {
public:
    ResultScreen(Game& game, std::string name, const LevelHooks& hooks);

    Popup& kit() { return popup_; }
    engine::Group& group() const { return popup_.group(); }
    const std::shared_ptr<ResultState>& state() const { return state_; }

    // The attempt is over: the turn decided, physics paused, the sound played, the level torn down.
    void open(Sound sound, bool resetRetryCount);
    void interstitialTurn();
    engine::Text& figure(std::string text, engine::Vec2 at, float size = 15);
    // A row label in the result popups' own bitmap font, its left end at `at`.
    void rowLabel(std::string text, engine::Vec2 at);
    // The same, centred over its figure.
    void columnLabel(std::string text, engine::Vec2 at);
    void count(engine::Text& label, CounterSpec how);
    RewardRow rewardRow(const RewardPlaces& at, std::string coins, std::string gems, std::string energy);
    void stars(int earned, const StarLook& look);
    void newBestBadge(engine::Vec2 at);
    // A way out; it acts only while the latch is clear.
    GuardedButton& leaveButton(const ButtonLook& look, std::function<void()> action);
    // The shop, in the screen's lower left corner, above the panel.
    GuardedButton& shopButton();
    engine::Group& push(std::function<void()> back);

private:
    Popup popup_;
    std::shared_ptr<ResultState> state_;
};

// The number formatter's form of a whole number: 12,345.
std::string grouped(int n);

}  // namespace gw
