#pragma once
// What every menu scene does with the back key and the overlays over it: the key goes to the top
// popup first, and an overlay leaves a marker on the popup stack while it is open.
#include "engine/display/display_object.h"
#include "engine/scenes/scene.h"

#include <functional>

namespace gw {

class Game;

// Takes the back key over while `scene` is entered: the top popup's own back action first, then
// `withoutPopup`. The app-wide handler gets the key back when the scene exits.
void takeBackKey(Game& game, engine::Scene& scene, std::function<void()> withoutPopup);
void giveBackKey(Game& game);

// The overlay marker, pushed when an overlay begins over `scene` and popped when it ends; the
// back key on it closes the overlay.
void markOverlay(Game& game, engine::Scene& scene);
void unmarkOverlay(Game& game);

// Calls `fn` when a touch that began on the object ends on it. Unlike a tap, a touch that a popup
// above took never reaches the object.
void whenReleased(engine::DisplayObject& object, std::function<void()> fn);

}  // namespace gw
