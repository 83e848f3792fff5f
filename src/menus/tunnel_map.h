#pragma once
// The tunnel map, scene "menu": the game's home screen. Four tunnels of 30 levels and a "Coming
// soon" panel on one strip that the player swipes a page at a time; a tap on the tunnel in view
// opens its level selection, or for a locked one its unlock popup or a note. Its first entry in a
// run seeds the stored data and shows the privacy intro until the ads consent is answered.
#include "engine/display/group.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/scenes/scene.h"

#include <array>
#include <memory>

namespace engine {
class ActivityIndicator;
}

namespace gw {

struct Menus;
class Game;

class TunnelMap final : public engine::Scene {
public:
    explicit TunnelMap(Menus& menus);
    ~TunnelMap() override;

protected:
    void create(const engine::SceneEvent& e) override;
    void show(engine::Phase phase, const engine::SceneEvent& e) override;
    void hide(engine::Phase phase) override;
    void overlayBegan(const engine::OverlayEvent& e) override;
    void overlayEnded(const engine::OverlayEvent& e) override;

private:
    struct Tunnel {
        engine::Ref<engine::Image> stage, play, lockBoard;
        engine::Ref<engine::Group> plate;
        bool locked = true;
        int stars = 0;
    };

    void layDecoration();
    void layTunnel(int n);
    void layComingSoon();
    void layButtons();
    void layFreeCoinsButton();
    void handOver();
    void listenForSwipes();
    void turnTo(int page, engine::Millis time = std::chrono::milliseconds(500));
    void rock(int page, bool forward);
    void tapAt(engine::Vec2 point);
    void tapTunnel(int n, const engine::DisplayObject& tapped);
    void openUnlockPopup(int n);
    void goToLevels(int n);
    void toggleFoldOut();
    void rateUs();
    void backKey();

    Menus& menus_;
    Game& game_;
    engine::Ref<engine::Group> strip_;
    std::array<Tunnel, 4> tunnels_;
    engine::Ref<engine::Group> comingSoonPlate_;
    std::array<engine::Ref<engine::Group>, 2> folded_;  // the settings and rate buttons
    engine::Ref<engine::Group> freeCoins_;
    engine::Ref<engine::Rectangle> blocker_;  // over the map until a won tunnel's unlock popup is in
    std::unique_ptr<engine::ActivityIndicator> waiting_;  // while the map goes on to a tunnel by itself
    bool unfolded_ = false;
    bool swipeLock_ = false;  // an open tunnel has been chosen
    bool moving_ = false;     // a page turn runs
    bool leaving_ = false;
    bool tapsOff_ = false;  // for a moment after a tunnel tap
    float swipeStart_ = 0;
    int page_ = 1;
    engine::Lifetime tapsTimer_;
};

}  // namespace gw
