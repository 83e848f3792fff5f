/*
 * Builds the confirmation popup and carries out the reset behind its Yes button. Yes runs the
 * reset, closes the popup and then hides the overlay that holds it, while No just fades the popup
 * out and leaves the overlay open. The reset clears the database progress and the two data files
 * first, raises a flag in Menus, and seeds last, so that the fresh data is not removed again.
 */
#include "menus/reset_popup.h"

#include "core/game.h"
#include "core/popup_kit.h"
#include "core/seeding.h"
#include "engine/base/log.h"
#include "engine/scenes/scene_manager.h"
#include "menus/menus.h"

#include <filesystem>

namespace gw {

using namespace engine;
using namespace std::chrono_literals;

namespace {
constexpr Color ink = Color::rgb255(57, 53, 42);
}

void resetProgress(Menus& menus) {
    Game& game = menus.game;
    game.db.dropProgress();
    // The error_code form of remove does not throw, and a file that is already absent is no error.
    // A failure is logged and the loop goes on to the next file.
    for (std::string_view name : {GameData::fileName, LevelData::fileName}) {
        std::error_code error;
        std::filesystem::remove(game.saves.documents() / name, error);
        if (error) log("reset: cannot remove {}: {}", name, error.message());
    }
    menus.resetGame = true;
    // The seeding makes what was removed again, as on a first run.
    seedStoredData(game);
}

Group& ResetGameAlert(Menus& menus) {
    Game& game = menus.game;
    Popup popup(game, "resetGame");
    popup.backdrop(0.9f);
    popup.panel("images/messages/wooden-bg-box.png", {240, 160}, {320, 210});
    popup.picture("images/RateUs/white-bg.png", {240, 150}, Vec2{260, 100});
    popup.text("Note!", 18, kWhite, {240, 80}, "Aller Display");
    popup.lines({"Are You Sure You Want To", "Remove All Your Score And", "Reset All Levels?"},
                {12, ink, 240, 130});
    // The handlers run after the local popup builder is gone, so they keep a Ref to the group and
    // test it before use.
    const Ref<Group> group(popup.group());
    popup.button({"", "images/RateUs/yes-button.png", {190, 225}, {86, 36}}, popup.guard(std::nullopt),
                 [&menus, group] {
                     resetProgress(menus);
                     if (group) menus.game.popups.close(*group);
                     menus.game.runtime.scenes().hideOverlay();
                 });
    popup.button({"", "images/RateUs/no-button.png", {290, 225}, {86, 36}}, popup.guard(std::nullopt),
                 [&game, group] {
                     if (group) fadeOut(game, *group, 100ms);
                 });
    return popup.push();
}

}  // namespace gw
