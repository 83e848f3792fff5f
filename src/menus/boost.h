#pragma once
// The boost screen, scene "boost", between level selection and play: the level's powers as tiles
// to choose and pay for, a free power for a video on later levels, the tutorial powers of levels
// 8, 12 and 22, and Play, which checks energy and starts the level. Leaving without playing, or
// going to the background, pays the chosen powers back.
#include "engine/display/group.h"
#include "engine/display/image.h"
#include "engine/runtime/script_hooks.h"
#include "engine/scenes/scene.h"
#include "engine/widgets/button.h"

#include <array>

namespace gw {

struct Menus;
class Game;
class GuardedButton;
class CounterStrip;
enum class Power;

// Fills the power offer of a level from the price table, its tutorial power made free and
// unlocked; true when the level has one.
bool fillPowerOffer(Game& game, int level);
// Starts a level as Play does with no power chosen but a tutorial's free one; refused until the
// tunnel map has been entered.
engine::Refusal startLevelAsPlay(Game& game, int level);

class Boost final : public engine::Scene {
public:
    explicit Boost(Menus& menus);

protected:
    void create(const engine::SceneEvent& e) override;
    void show(engine::Phase phase, const engine::SceneEvent& e) override;
    void hide(engine::Phase phase) override;
    void overlayBegan(const engine::OverlayEvent& e) override;
    void overlayEnded(const engine::OverlayEvent& e) override;

private:
    struct Tile {
        engine::Ref<engine::Group> group;
        engine::Ref<engine::Image> plain, chosen, plus, tick;
        bool resting = false;  // ignores touches for a moment after a release
    };
    void layPanel();
    void layTile(Power power, float x);
    void layPlay();
    void layVideo();
    void showTutorial();
    void toggle(Power power);
    void markTile(Power power, bool chosen);
    void setPlayShown(bool shown);
    void play();
    void startLevel();
    void watchVideo();
    void videoReward();
    void leave(bool withTransition);

    Menus& menus_;
    Game& game_;
    int level_ = 1;
    int highest_ = 1;
    bool tutorial_ = false;
    bool tutorialApplied_ = false;
    std::array<Tile, 3> tiles_;  // match saw, big saw, Skip
    engine::Ref<engine::Group> panel_;
    engine::Ref<GuardedButton> play_, help_, close_, video_;
    engine::Ref<engine::Image> dimPlay_;
    engine::Ref<engine::Group> cost_;  // the energy the level costs, beside Play
    engine::Ref<CounterStrip> strip_;
    bool listening_ = true;  // to suspend and resume, until the screen is left
};

}  // namespace gw
