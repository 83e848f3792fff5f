#pragma once
// Level selection, scene "selectLevel": the 30 levels of the current tunnel on two pages of 15,
// each open level with its number and stars, the others locked. An open level leads to the boost
// screen; Home, the arrows past either end and the back key lead back to the tunnel map.
#include "core/app_state.h"
#include "engine/display/group.h"
#include "engine/display/image.h"
#include "engine/scenes/scene.h"

#include <array>
#include <vector>

namespace gw {

struct Menus;
class Game;

class SelectLevel final : public engine::Scene {
public:
    explicit SelectLevel(Menus& menus);

protected:
    void create(const engine::SceneEvent& e) override;
    void show(engine::Phase phase, const engine::SceneEvent& e) override;
    void hide(engine::Phase phase) override;
    void overlayBegan(const engine::OverlayEvent& e) override;
    void overlayEnded(const engine::OverlayEvent& e) override;

private:
    struct LevelButton {
        engine::Ref<engine::Group> group;
        int level = 0;
        bool open = false;
        int page = 1;
    };
    void layButton(int i, int level, int stars, bool open);
    void catchSwipes();
    engine::Ref<engine::Group> buttonAt(engine::Vec2 point) const;
    void popIn(int page, engine::Millis first, engine::Millis step);
    void turnPage(int direction);
    void choose(int level, bool open);
    void arrow(int direction);
    void toMap(SelectLevelFlag flag, bool transition);

    Menus& menus_;
    Game& game_;
    int tunnel_ = 1;
    int page_ = 1;
    engine::Ref<engine::Group> grid_;
    std::vector<LevelButton> buttons_;
    std::array<engine::Ref<engine::Image>, 2> dots_;
    engine::Ref<engine::Image> marker_;
    engine::Ref<engine::Group> strip_;    // the counter strip
    engine::Ref<engine::Group> pressed_;  // the level under the finger while it is down
    bool levelLock_ = false;              // one tap at a time on the level buttons
    bool navLock_ = false;                // the arrows and Home share one lock
};

}  // namespace gw
