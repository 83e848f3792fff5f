#pragma once
// The level editor: the document being edited, which outlives its scene so that leaving to play
// the level and coming back finds the work where it was, and the scene `createLevel` on it.
// Nothing in the game opens it; `gravewick --editor [LEVEL]` does.
#include "core/openers.h"
#include "editor/level_writer.h"
#include "engine/scenes/scene.h"

#include <functional>
#include <optional>

namespace engine {
class SceneManager;
}

namespace gw {

class Game;

struct Editor {
    explicit Editor(Game& owner) : game(owner) {}

    // Rebuilds the document from shipped level `level`; the lines say what the editor dropped.
    engine::Expected<std::vector<std::string>, std::string> load(int level);
    // Writes the document to its file among the player's documents.
    engine::Expected<WrittenLevel, std::string> write();
    std::string fileName() const { return levelFileName(level); }

    Game& game;
    LevelDocument document;
    std::optional<int> level;  // the level being edited, or none for a new one
    // Plays the written file with no powers, no energy taken and no progress or balance changed;
    // set by whoever owns the level scene. Unset, "Play" only writes.
    std::function<void(const std::filesystem::path& file)> playFile;
};

class CreateLevel final : public engine::Scene {
public:
    explicit CreateLevel(Editor& editor) : editor_(editor) {}

protected:
    void create(const engine::SceneEvent& e) override;

private:
    void buildWorld();
    void buildButtons();
    void play();

    Editor& editor_;
    engine::Ref<engine::Group> world_;
    float grab_ = 0;
};

void registerEditorScenes(engine::SceneManager& scenes, Editor& editor);
void addEditorOpeners(Openers& openers, Editor& editor);

}  // namespace gw
