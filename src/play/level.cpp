#include "play/level.h"

#include "core/device_time.h"
#include "core/game.h"
#include "engine/display/group.h"
#include "engine/display/image.h"
#include "launcher/arrow.h"
#include "launcher/camera.h"
#include "play/hints.h"
#include "play/hud.h"
#include "play/level_buttons.h"
#include "play/power_buttons.h"
#include "play/rescue_tray.h"
#include "play/weapon_buttons.h"
#include "play/world_camera.h"
#include "world/attempt.h"
#include "world/level_outcome.h"
#include "world/level_tally.h"

#include <fmt/format.h>

namespace gw {

namespace {
LevelPlace placeNow(const Game& game) {
    return {.level = game.app.currLevel,
            .highestUnlockedLevel = highestUnlockedLevel(game.saves.levelData->level)};
}
}  // namespace

Level::Level(Game& g, Economy& e, engine::Group& view, LevelFile file)
    : game(g), economy(e), place(placeNow(g)), levelData(std::move(file)) {
    attemptStartTime_ = deviceSeconds(game.runtime.clock());
    gameGroup_ = &view.add<engine::Group>();
    world_ = &gameGroup_->add<engine::Group>();
    hud_ = &gameGroup_->add<engine::Group>();
    auto& background = world_->add<engine::Image>(
        fmt::format("image/themes/bg_{}.png", tunnelOf(place.level)), engine::Vec2{960, 640});

    const LevelTally tally = tallyLevel(levelData);
    attempt_ = std::make_unique<Attempt>(
        game, AttemptSetup{.world = *world_, .tray = levelData.tray(), .enemies = tally.enemies, .seed = 1});
    attempt_->maxPossibleScore = tally.maxPossibleScore;
    camera_ = std::make_unique<Camera>(*attempt_, *world_, background);
    arrow_ = std::make_unique<Arrow>(ArrowSetup{.game = game,
                                                .economy = economy,
                                                .attempt = *attempt_,
                                                .camera = *camera_,
                                                .level = levelData,
                                                .place = place,
                                                .hooks = {}});

    // The start, in the order its parts depend on each other.
    hudView_ = std::make_unique<Hud>(*this);
    weapons_ = std::make_unique<WeaponButtons>(*this);
    rescue_ = std::make_unique<RescueTray>(*this);
    powers_ = std::make_unique<PowerButtons>(*this);
    buttons_ = std::make_unique<LevelButtons>(*this);
    worldCamera_ = std::make_unique<WorldCamera>(*this);
    hints_ = std::make_unique<Hints>(*this);

    world_->setPosition({240, 160});
    world_->setScale(attempt_->zoomLevel);
}

Level::~Level() {
    destroy();
}

void Level::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    arrow_->stop();
    attempt_->end();
}

void Level::resume() {
    const auto now = deviceSeconds(game.runtime.clock());
    const auto paused = now - pauseStartTime_.value_or(now);
    pauseStartTime_.reset();  // a later resume with no new pause counts nothing
    pausedSeconds_ = pausedSeconds_.value_or(std::chrono::seconds{0}) + paused;
}

void Level::notePauseStart() {
    pauseStartTime_ = deviceSeconds(game.runtime.clock());
}

}  // namespace gw
