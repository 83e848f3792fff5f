/*
 * Takes the player into a level and out again: a loading scene waits, then the level scene reads
 * the level file and builds the attempt, or shows an alert and goes elsewhere. While the level
 * runs, the scene sends the back key to the popup stack first and to the pause screen last. The
 * script hooks reach the level through a plain pointer that the scene sets after building.
 * endAttempt() clears it, and hiding, destroying and freeing the scene all go through that method.
 */
#include "play/level_scene.h"

#include "core/alerts.h"
#include "core/events.h"
#include "core/game.h"
#include "core/popup_kit.h"
#include "economy/shop_screen.h"
#include "engine/base/log.h"
#include "engine/physics/physics_world.h"
#include "engine/scenes/scene_manager.h"
#include "launcher/arrow.h"
#include "play/level.h"
#include "play/level_results.h"
#include "world/attempt.h"

#include <fmt/format.h>

namespace gw {

using namespace engine;
using namespace std::chrono_literals;

namespace {
constexpr auto kLauncherHold = 2500ms;  // the launcher takes no touch for this long after create
constexpr std::string_view kSettingsOverlay = "setting";

// "levels/level-7.txt: zombie[2].x: expected a number" as the alert's lines: the file, then the rest.
std::vector<std::string> refusalLines(int level, const std::string& why) {
    std::vector<std::string> lines{fmt::format("Level {} Could Not Be Loaded.", level)};
    // Only the first separator splits the text, so the example gives "levels/level-7.txt" and
    // "zombie[2].x: expected a number". Adding 2 skips the colon and the space. A reason without a
    // separator stays one line.
    const auto colon = why.find(": ");
    if (colon == std::string::npos) {
        lines.push_back(why);
    } else {
        lines.push_back(why.substr(0, colon));
        lines.push_back(why.substr(colon + 2));
    }
    return lines;
}
}  // namespace

LevelPlay::LevelPlay(Game& game, Economy& economy, std::function<void(Group&)> tipCard)
    : game_(game), economy_(economy), tipCard_(std::move(tipCard)) {}

std::string LevelPlay::levelFileName(int level) {
    return fmt::format("levels/level-{}.txt", level);
}

void LevelPlay::registerScenes(SceneManager& scenes) {
    // The factories capture `this`, so this object must outlive their use by the scene manager.
    scenes.add("loading", [this] { return std::make_unique<LoadingScene>(tipCard_); });
    scenes.add("level", [this] { return std::make_unique<LevelScene>(*this, game_, economy_); });
}

void LevelPlay::hookScripts(ScriptHooks& hooks) {
    hooks.launcherGrip = [this]() -> std::optional<LauncherGrip> {
        // The second test covers the time when the attempt is torn down but the level is still
        // held.
        if (!level_ || level_->destroyed()) return std::nullopt;
        return level_->arrow().grip();
    };
    hooks.attempt = [this] {
        if (!level_) return std::string("null");
        Attempt& attempt = level_->attempt();
        // A level already torn down still answers here, unlike the grip above. The doubled braces
        // are fmt's escape and come out as single ones around the JSON.
        return fmt::format(
            R"({{"totalZombieScore": {}, "remainingBalloons": {}, "attempts": {}, "shots": {}}})",
            attempt.totalZombieScore(), attempt.kills.left(), attempt.saws.attempts(), attempt.shotsFired);
    };
}

void LoadingScene::create(const SceneEvent&) {
    // Calling an empty std::function would throw, so a loading scene without a tip card shows
    // none.
    if (tipCard_) tipCard_(view());
}

void LoadingScene::show(Phase phase, const SceneEvent&) {
    if (phase != Phase::Did) return;
    // The wait starts once the scene is fully shown. It is tied to the scene's lifetime, so
    // leaving early cancels the jump to the level.
    view().context().scheduler.after(
        levelLoadingTime, [this] { scenes().gotoScene("level"); }, lifetime());
}

LevelScene::LevelScene(LevelPlay& play, Game& game, Economy& economy)
    : play_(play), game_(game), economy_(economy) {}

LevelScene::~LevelScene() {
    // Runs before the level is freed, so that the script hooks are not left with a dangling
    // pointer.
    endAttempt();
    level_.reset();
}

void LevelScene::create(const SceneEvent& e) {
    game_.stopSound(menuMusicChannel);  // the level plays its own
    game_.app.arrowActive = true;
    // The timer is set before the level is built and also runs when the file is refused, hence the
    // test for a level. The app's flag and the attempt's own copy are lowered together.
    game_.runtime.scheduler().after(
        kLauncherHold,
        [this] {
            game_.app.arrowActive = false;
            if (level_ && !level_->destroyed()) level_->attempt().arrowActive = false;
        },
        lifetime());

    // With a trial as the parameter, the current level number and its file are not looked at.
    if (const auto* trial = e.paramsAs<LevelTrial>()) return createTrial(*trial);
    const int number = game_.app.currLevel;
    const std::string name = LevelPlay::levelFileName(number);
    const auto path = game_.runtime.directories().findResource(name);
    if (!path) return refuse(name + ": the file is missing");
    auto file = LevelFile::read(*path, name);
    if (!file) return refuse(file.error());

    level_ = std::make_unique<Level>(game_, economy_, view(), std::move(*file), resultPopups(game_, level_));
    play_.level_ = level_.get();
}

void LevelScene::createTrial(const LevelTrial& trial) {
    auto file = LevelFile::read(trial.file, trial.file.filename().string());
    // Unlike refuse(), this pays nothing back, as a trial takes no powers, and it returns to the
    // scene named by the trial.
    if (!file) {
        log("gravewick: {}", file.error());
        popIn(showAlert(game_, "Sorry!", {"The Level Could Not Be Loaded.", file.error()}));
        scenes().gotoScene(trial.returnScene);
        return;
    }
    // The level takes the popups and the trial by value, so it does not depend on the scene event
    // after create().
    level_ = std::make_unique<Level>(game_, economy_, view(), std::move(*file), trial.popups, trial);
    play_.level_ = level_.get();
}

void LevelScene::refuse(const std::string& why) {
    log("gravewick: {}", why);
    // The powers were paid for before the level, and no attempt will use them.
    game_.refunds.returnPrice(game_.powers);
    popIn(showAlert(game_, "Sorry!", refusalLines(game_.app.currLevel, why)));
    // Set before the scene change, so the flag is in place when level selection is built.
    game_.app.selectLevelFlag = SelectLevelFlag::current;
    scenes().gotoScene("selectLevel");
}

void LevelScene::show(Phase phase, const SceneEvent&) {
    if (phase != Phase::Did) return;
    game_.app.BackKeyFlag = false;
    game_.runtime.input().onKey(
        [this](const KeyEvent& e) {
            if (e.key != Key::Back || e.phase != KeyPhase::Up) return false;
            // During a scene change the key does nothing, yet it still counts as handled.
            if (scenes().current() == this && !scenes().busy()) back();
            return true;  // the app never closes from a level
        },
        lifetime());
}

void LevelScene::back() {
    if (game_.app.BackKeyFlag) return;  // the Skip sweep holds it
    // A popup that takes the key ends the matter, so one press never closes a popup and pauses as
    // well.
    if (game_.popups.back()) return;
    if (level_ && !level_->destroyed()) level_->pause();
}

void LevelScene::hide(Phase phase) {
    // The teardown comes at the start of hiding, so the attempt does not play on during the
    // transition.
    if (phase != Phase::Will) return;
    endAttempt();
    // From here back() does nothing until a shown level scene lowers the flag again.
    game_.app.BackKeyFlag = true;
}

void LevelScene::destroy() {
    endAttempt();
}

void LevelScene::endAttempt() {
    if (!level_) return;
    // May run several times for one level. The pointer is compared first, because another scene
    // may have put its own level there, and that one must stay.
    if (play_.level_ == level_.get()) play_.level_ = nullptr;
    level_->unload();  // freed with the scene, a tick after its world
}

void LevelScene::overlayBegan(const OverlayEvent& e) {
    openOverlayName_ = std::string(e.name);
    auto& scenes = this->scenes();
    const Scene* overlay = scenes.overlay();
    // Over the shop the back key is its BACK: the tap, and whatever its opener wanted next.
    game_.popups.pushOverlayMarker(
        [&scenes] {
            // The overlay is looked up when the key is pressed, not remembered from the opening.
            // Anything other than the shop is simply hidden.
            if (auto* shop = dynamic_cast<ShopScreen*>(scenes.overlay()))
                shop->onBackSS();
            else
                scenes.hideOverlay();
        },
        overlay ? overlay->lifetime() : lifetime());
}

void LevelScene::overlayEnded(const OverlayEvent& e) {
    game_.popups.popOverlayMarker();
    // Closing the settings only removes the marker and leaves play as it was; any other overlay
    // restarts the physics and announces the resume.
    if (e.name != kSettingsOverlay) {
        game_.app.popupFlag = false;
        game_.runtime.physics().start();
        game_.runtime.events().send(Resume{});
    }
    openOverlayName_.clear();
}

}  // namespace gw
