#pragma once
// The level editor: the document being edited, which outlives its scene so that leaving to play
// the level and coming back finds the work where it was, and the scene `createLevel` on it.
// Nothing in the game opens it; `gravewick --editor [LEVEL]` does.
#include "core/openers.h"
#include "editor/level_writer.h"
#include "editor/piece_view.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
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
    void show(engine::Phase phase, const engine::SceneEvent& e) override;
    void overlayEnded(const engine::OverlayEvent& e) override;

private:
    // What the finger that went down on the world holds until it comes up.
    struct Drag {
        enum class What { piece, ring, marker, verticalGuide, horizontalGuide } what = What::piece;
        std::size_t piece = 0;
        PartId part;
        engine::Vec2 grab;  // the finger's world point minus the held point's
        engine::Vec2 last;  // the ring: the finger's last world point
        bool moved = false;
    };

    void buildWorld();
    void buildMarker();
    void buildGuides();
    void buildPalette();
    void buildButtons();
    void togglePalette();

    void drawAll();
    void drawOne(std::size_t index);
    void hookPart(engine::DisplayObject& part, std::size_t index, PartId id);
    bool tapPart(std::size_t index, PartId id, int taps);
    void spawn(std::size_t row, const engine::TouchEvent& e);

    bool follow(engine::TouchEvent& e);
    void movePart(engine::Vec2 at);
    void release();
    void followPoint(Piece& piece, std::size_t index);
    void showRing(std::size_t index);
    void showDottedCircle(std::size_t index);
    void removeRing();
    void turnPiece(std::size_t index, float degrees);
    void snapToGuide(bool vertical);
    void openForcePicker(std::size_t index);

    engine::Vec2 worldPoint(engine::Vec2 stagePoint) const;
    void play();

    Editor& editor_;
    engine::Ref<engine::Group> world_;
    engine::Ref<engine::Group> pieces_;
    std::vector<engine::Ref<engine::Group>> views_;
    engine::Ref<engine::Image> marker_;
    engine::Ref<engine::Line> guideLines_[2];
    engine::Ref<engine::Rectangle> guideHandles_[2];
    engine::Ref<engine::Group> panel_;
    engine::Ref<engine::Image> panelButton_;
    bool panelOpen_ = false;
    engine::Ref<engine::Image> ring_;
    engine::Ref<engine::Image> dotted_;  // spins round a wall-like piece while it is dragged
    std::size_t ringPiece_ = 0;
    engine::Ref<engine::Group> catcher_;  // holds the focus of a drag, whatever is redrawn under it
    engine::Ref<engine::Group> picker_;
    engine::Ref<engine::Text> sideLength_;  // a moving path's side while one of its points is dragged
    std::optional<Drag> drag_;
    float grab_ = 0;
};

void registerEditorScenes(engine::SceneManager& scenes, Editor& editor);
void addEditorOpeners(Openers& openers, Editor& editor);

}  // namespace gw
