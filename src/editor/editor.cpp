/*
 * Loads a level into the document, shows it as a scene of touchable pieces and hands it to the
 * writer. The document holds the state: views are rebuilt from it, and view i belongs to piece i,
 * so every change in the number or order of pieces needs a full redraw. A touch that begins on a
 * piece, the launcher or a guide fills drag_ and gives its focus to catcher_, whose handler
 * carries the drag to its release. A touch on the world itself pans it and leaves drag_ alone. The
 * editor object outlives the scene, so the scene holds it by reference.
 */
#include "editor/editor.h"

#include "core/alerts.h"
#include "core/game.h"
#include "editor/overlays.h"
#include "editor/scene_kit.h"
#include "engine/base/log.h"
#include "engine/physics/physics_world.h"
#include "engine/scenes/scene_manager.h"
#include "engine/storage/files.h"
#include "engine/widgets/button.h"

namespace gw {

using namespace engine;
using namespace editor_kit;
using namespace std::chrono_literals;

namespace {

constexpr Vec2 kBackground{960, 640};

}  // namespace

// The document and level number are assigned after the last step that can fail, so a failed load
// leaves the work in progress untouched.
Expected<std::vector<std::string>, std::string> Editor::load(int number) {
    std::string name = shippedLevelName(number);
    auto path = game.runtime.directories().findResource(name);
    if (!path) return unexpected(name + ": no such level");
    auto text = readFile(*path);
    if (!text) return unexpected(name + ": " + text.error().message);
    auto file = LevelFile::parse(*text, name);
    if (!file) return unexpected(file.error());
    // The raw text goes along with the parsed file because some pendulum values given as texts are
    // recovered from it.
    RebuiltLevel rebuilt = rebuildDocument(*file, *text);
    document = std::move(rebuilt.document);
    level = number;
    // A member of a local is not moved implicitly on return; without std::move the list would be
    // copied.
    return std::move(rebuilt.dropped);
}

// Pieces above the save line are left out of the file but stay in the document, which saveLevel
// takes as const.
Expected<WrittenLevel, std::string> Editor::write() {
    return saveLevel(document, game.runtime.directories().documents, fileName());
}

// buildWorld comes first because drawAll fills pieces_ and places marker_, both made there. The
// catcher is an empty group that gets touches through setFocus; a touched part could not keep the
// focus, since drawOne removes it at each move.
void CreateLevel::create(const SceneEvent&) {
    buildWorld();
    pictureAt(view(), "header.png", {kScreen.x / 2, 20}, {463, 40});
    pictureAt(view(), "images/floor.png", {kScreen.x / 2, kScreen.y - 25}, {480, 50});
    catcher_ = view().add<Group>();
    catcher_->onTouch = [this](TouchEvent& e) { return follow(e); };
    buildPalette();
    buildButtons();
    drawAll();
}

void CreateLevel::show(Phase phase, const SceneEvent&) {
    // The pieces are the editor's pictures: nothing in the world moves on its own.
    if (phase == Phase::Did) editor_.game.runtime.physics().pause();
}

void CreateLevel::overlayEnded(const OverlayEvent&) {
    drawAll();
}

// The world scaled by the zoom, its bottom on the screen's, panned sideways by a drag.
void CreateLevel::buildWorld() {
    const LevelSettings& settings = editor_.document.settings;
    auto& world = view().add<Group>();
    pictureAt(world, "bg1.png", {0, 0}, kBackground);
    world.setScale(settings.zoom);
    // The world's origin is the middle of its background, so it stands half the scaled height
    // above the screen's bottom: at zoom 0.5 that is 640 / 2 * 0.5 = 160.
    world.setPosition({settings.pan, kScreen.y - kBackground.y / 2 * settings.zoom});
    world_ = world;
    // Pieces have a group of their own so that drawAll can empty it without losing the background,
    // marker or guides.
    pieces_ = world.add<Group>();
    buildMarker();
    buildGuides();
    world.onTouch = [this](TouchEvent& e) {
        Group& w = *world_;
        float zoom = editor_.document.settings.zoom;
        if (e.phase == TouchPhase::Began) {
            removeRing();
            // Measured in screen units, unlike the grab of a Drag. With the finger at 200 and the
            // world at 240 it is -40, so moving to 210 puts the world at 250 with no jump.
            grab_ = e.position.x - w.position().x;
            e.setFocus(&w);
        } else if (e.phase == TouchPhase::Moved) {
            float x = e.position.x - grab_;
            // A move past either limit is ignored, not clamped: the world stays at its last
            // accepted place, and the saved pan with it.
            if (x > 0 && x < kScreen.x * zoom) {
                w.setPosition({x, w.position().y});
                editor_.document.settings.pan = x;
            }
        } else {
            e.setFocus(nullptr);
        }
        return true;
    };
}

// The launcher's place: dragged like a piece, kept left of the world's middle and between its
// two heights, never turned.
void CreateLevel::buildMarker() {
    marker_ = world_->add<Image>("weapon/top-point.png", Vec2{29, 30});
    marker_->setPosition(editor_.document.arrow.position);
    marker_->onTouch = [this](TouchEvent& e) {
        if (e.phase != TouchPhase::Began) return true;
        removeRing();
        // The offset between finger and marker is kept, and movePart subtracts it, so the marker
        // does not jump to the finger.
        drag_ = Drag{Drag::What::marker, 0, {}, worldPoint(e.position) - marker_->position(), {}};
        e.setFocus(catcher_.get());
        return true;
    };
}

// Two guides, each dragged by its handle: at its release every piece within reach lines up on it.
void CreateLevel::buildGuides() {
    constexpr Color kGuide = Color::rgb255(40, 110, 240);
    const std::pair<Vec2, Vec2> lines[2] = {{{0, -320}, {0, 320}}, {{-480, 50}, {480, 50}}};
    const Vec2 handles[2] = {{0, 230}, {0, 40}};
    for (int i = 0; i < 2; ++i) {
        auto& line = world_->add<Line>(lines[i].first, lines[i].second);
        line.setStrokeColor(kGuide);
        line.setStrokeWidth(2);
        guideLines_[i] = line;
        auto& handle = world_->add<Rectangle>(20.f, 20.f);
        handle.setFillColor(kGuide);
        handle.setPosition(handles[i]);
        guideHandles_[i] = handle;
        const auto what = i == 0 ? Drag::What::verticalGuide : Drag::What::horizontalGuide;
        // The handle is captured by reference: it names the display object, not the loop's
        // variable, and the handler is stored in that same object.
        handle.onTouch = [this, what, &handle](TouchEvent& e) {
            if (e.phase != TouchPhase::Began) return true;
            removeRing();
            drag_ = Drag{what, 0, {}, worldPoint(e.position) - handle.position(), {}};
            e.setFocus(catcher_.get());
            return true;
        };
    }
}

void CreateLevel::buildButtons() {
    struct Row {
        const char* label;
        Vec2 size, centre;
        std::function<void()> action;
    };
    const Row rows[] = {
        {"Play", {35, 20}, {kScreen.x - 22, kScreen.y - 14}, [this] { play(); }},
        {"Menu",
         {35, 20},
         {22, kScreen.y - 14},
         [this] { scenes().gotoScene("menu", {.effect = Effect::Fade, .time = 400ms}); }},
        {"select Atmpts",
         {80, 20},
         {kScreen.x - 70, 20},  // in the header's slot, clear of its rivet
         [this] { scenes().showOverlay(kShotsOverlay, {.isModal = true, .effect = Effect::Fade}); }},
        // Choosing several pieces to move together is not offered: this button and the two of the
        // selection move nothing.
        {"Select Multiple", {75, 20}, {kScreen.x / 2 - 60, kScreen.y - 14}, [] {}},
        {"Select Done", {60, 20}, {kScreen.x / 2 + 30, kScreen.y - 14}, [] {}},
        {"Done", {35, 20}, {kScreen.x / 2 + 85, kScreen.y - 14}, [] {}},
    };
    for (const Row& row : rows) {
        ButtonStyle look;
        look.id = row.label;
        look.label = row.label;
        look.font = std::string(fontName);
        look.fontSize = 10;
        look.size = row.size;
        look.cornerRadius = 4;
        // The action is copied into the handler because the rows are locals, gone when this
        // function returns.
        look.onRelease = [action = row.action](const ButtonEvent&) { action(); };
        view().add<Button>(look).setPosition(row.centre);
    }
}

// Undoes pan and zoom: at zoom 0.5 a finger's move of 10 is 20 in the world. The marker and guides
// are children of world_, yet use this too, which holds as long as pieces_ has no offset or scale
// of its own.
Vec2 CreateLevel::worldPoint(Vec2 stagePoint) const {
    return pieces_->contentToLocal(stagePoint);
}

// Must run after pieces are reordered, added or removed, since touch handlers capture a piece's
// index. The ring is a child of pieces_, so it is put away before the group is emptied.
void CreateLevel::drawAll() {
    removeRing();
    pieces_->removeAll();
    views_.clear();
    for (std::size_t i = 0; i < editor_.document.pieces.size(); ++i) {
        // The view has to be in the list before drawOne, which looks it up by index.
        views_.emplace_back(pieces_->add<Group>());
        drawOne(i);
    }
    marker_->setPosition(editor_.document.arrow.position);
}

// Empties and refills the piece's group instead of replacing it, so the piece keeps its place in
// the stacking. The parts are new each time and need their touch handlers hooked again.
void CreateLevel::drawOne(std::size_t index) {
    Group& view = *views_.at(index);
    view.removeAll();
    drawPiece(view, editor_.document.pieces[index],
              [this, index](DisplayObject& part, PartId id) { hookPart(part, index, id); });
}

void CreateLevel::play() {
    auto written = editor_.write();
    if (!written) {
        log("editor: {}", written.error());
        showAlert(editor_.game, "Not written", {written.error()});
        return;
    }
    if (!editor_.playFile) return;
    // The path is fixed now and captured by value, so a change of level during the second's wait
    // does not change which file is played.
    auto file = editor_.game.runtime.directories().documents / editor_.fileName();
    editor_.game.runtime.scheduler().after(
        1000ms, [this, file] { editor_.playFile(file); }, lifetime());
}

// The factory keeps a reference to the editor, which must outlive the scene manager's use of it.
// Each scene made works on that same document.
void registerEditorScenes(SceneManager& scenes, Editor& editor) {
    scenes.add("createLevel", [&editor] { return std::make_unique<CreateLevel>(editor); });
    registerEditorOverlays(scenes, editor);
}

void addEditorOpeners(Openers& openers, Editor& editor) {
    openers.add("createLevel", [&editor]() -> Refusal {
        editor.game.runtime.scenes().gotoScene("createLevel");
        return std::nullopt;
    });
}

}  // namespace gw
