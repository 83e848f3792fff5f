#pragma once
// The game on a runtime: start-up, the scenes by name, and the first scene. The window and the
// headless driver both start the game through here, so both run the very same start-up.
#include "core/game.h"
#include "economy/economy.h"
#include "editor/editor.h"
#include "engine/runtime/runtime.h"
#include "menus/menus.h"
#include "play/level_scene.h"
#include "social/social.h"

namespace gw {

class App {
public:
    // Start-up, then the loading scene; the host then sends the app-start event.
    explicit App(engine::Runtime& runtime);
    // The scenes go first: they hold on to what the app owns.
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    Game& game() { return game_; }
    Menus& menus() { return menus_; }
    Economy& economy() { return economy_; }
    Social& social() { return social_; }
    LevelPlay& levelPlay() { return levelPlay_; }
    Editor& editor() { return editor_; }

    // The level editor in place of the menus: on shipped level `level`, or on a new level. What a
    // rebuilt level cannot keep is said on the console; an error names the level that failed.
    engine::Expected<void, std::string> openEditor(std::optional<int> level);

private:
    void registerScenes();
    void hookScripts();
    // The editor's "Play": the written file in the level scene as a trial, which comes back to the
    // editor.
    void playTrial(const std::filesystem::path& file);

    Game game_;
    Economy economy_{game_};
    Social social_{game_};
    Menus menus_{game_, economy_, social_};
    LevelPlay levelPlay_;
    Editor editor_{game_};
};

}  // namespace gw
