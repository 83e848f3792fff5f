/*
 * Decides who answers the back key in a menu scene, keeps overlays on the popup stack, and turns
 * raw touches into releases. A scene takes the key when it has entered and gives it back when it
 * leaves; both flip the one flag in the app state. The overlay marker must be pushed and popped in
 * pairs.
 */
#include "menus/scene_keys.h"

#include "core/game.h"
#include "engine/display/input_events.h"
#include "engine/scenes/scene_manager.h"

namespace gw {

using namespace engine;

void takeBackKey(Game& game, Scene& scene, std::function<void()> withoutPopup) {
    game.app.BackKeyFlag = false;
    game.runtime.input().onKey(
        [&game, &scene, withoutPopup = std::move(withoutPopup)](const KeyEvent& e) {
            if (e.key != Key::Back || e.phase != KeyPhase::Up) return false;
            // While another scene is current or the manager is busy, the key is consumed and does
            // nothing.
            if (game.runtime.scenes().current() != &scene || game.runtime.scenes().busy()) return true;
            if (!game.popups.back() && withoutPopup) withoutPopup();
            return true;
        },
        scene.lifetime());
}

void giveBackKey(Game& game) {
    game.app.BackKeyFlag = true;
}

void markOverlay(Game& game, Scene& scene) {
    auto& scenes = game.runtime.scenes();
    const Scene* overlay = scenes.overlay();
    // With no overlay reported, the marker is tied to the lifetime of the scene instead.
    game.popups.pushOverlayMarker([&scenes] { scenes.hideOverlay(); },
                                  overlay ? overlay->lifetime() : scene.lifetime());
}

void unmarkOverlay(Game& game) {
    game.popups.popOverlayMarker();
}

void whenReleased(DisplayObject& object, std::function<void()> fn) {
    object.onTouch = [&object, fn = std::move(fn)](TouchEvent& e) {
        if (e.phase == TouchPhase::Began) {
            e.setFocus(&object);
        } else if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Cancelled) {
            e.setFocus(nullptr);
            // A cancelled touch gives up the focus but does not call fn, and neither does one
            // released outside the bounds.
            if (e.phase == TouchPhase::Ended && object.contentBounds().contains(e.position)) fn();
        }
        return true;
    };
}

}  // namespace gw
