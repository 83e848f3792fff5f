/*
 * Collects a level's own parts into a SkipStart and starts the sweep with it. Both callbacks
 * capture the level by reference, so the level must still exist whenever one of them is called.
 */
#include "play/level_skip.h"

#include "launcher/skip_sweep.h"
#include "play/level.h"
#include "play/level_buttons.h"
#include "play/world_camera.h"

namespace gw {

SkipStart skipStartFor(Level& level) {
    return {.attempt = level.attempt(),
            .economy = level.economy,
            .camera = level.camera(),
            .place = level.place,
            .gameGroup = level.gameGroup(),
            .hud = level.hud(),
            .dropSuspendHandler = [&level] { level.buttons().dropSuspendHandler(); },
            .listenForSwipes = [&level] { level.worldCamera().listen(); }};
}

void startSkip(Level& level) {
    startSkip(skipStartFor(level));
}

}  // namespace gw
