#include "editor/editor.h"

#include "core/alerts.h"
#include "core/constants.h"
#include "core/game.h"
#include "engine/base/log.h"
#include "engine/display/image.h"
#include "engine/scenes/scene_manager.h"
#include "engine/widgets/button.h"

namespace gw {

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr Vec2 kScreen{480, 320};
constexpr Vec2 kBackground{960, 640};

Image& pictureAt(Group& parent, std::string file, Vec2 centre, Vec2 size) {
    auto& image = parent.add<Image>(std::move(file));
    image.setSize(size);
    image.setPosition(centre);
    return image;
}

}  // namespace

Expected<std::vector<std::string>, std::string> Editor::load(int number) {
    std::string name = "levels/" + levelFileName(number);
    auto path = game.runtime.directories().findResource(name);
    if (!path) return unexpected(name + ": no such level");
    auto file = LevelFile::read(*path, name);
    if (!file) return unexpected(file.error());
    RebuiltLevel rebuilt = rebuildDocument(*file);
    document = std::move(rebuilt.document);
    level = number;
    return std::move(rebuilt.dropped);
}

Expected<WrittenLevel, std::string> Editor::write() {
    return saveLevel(document, game.runtime.directories().documents, fileName());
}

void CreateLevel::create(const SceneEvent&) {
    buildWorld();
    pictureAt(view(), "header.png", {kScreen.x / 2, 20}, {463, 40});
    pictureAt(view(), "images/floor.png", {kScreen.x / 2, kScreen.y - 25}, {480, 50});
    buildButtons();
}

// The world scaled by the zoom, its bottom on the screen's, panned sideways by a drag.
void CreateLevel::buildWorld() {
    const LevelSettings& settings = editor_.document.settings;
    auto& world = view().add<Group>();
    pictureAt(world, "bg1.png", {0, 0}, kBackground);
    world.setScale(settings.zoom);
    world.setPosition({settings.pan, kScreen.y - kBackground.y / 2 * settings.zoom});
    world_ = world;
    world.onTouch = [this](TouchEvent& e) {
        Group& w = *world_;
        float zoom = editor_.document.settings.zoom;
        if (e.phase == TouchPhase::Began) {
            grab_ = e.position.x - w.position().x;
            e.setFocus(&w);
        } else if (e.phase == TouchPhase::Moved) {
            float x = e.position.x - grab_;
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
        {"select Atmpts", {80, 20}, {kScreen.x - 44, 14}, [] {}},
        {"Select Multiple", {75, 20}, {kScreen.x / 2 - 60, kScreen.y - 14}, [] {}},
    };
    for (const Row& row : rows) {
        ButtonStyle look;
        look.id = row.label;
        look.label = row.label;
        look.font = std::string(fontName);
        look.fontSize = 10;
        look.size = row.size;
        look.cornerRadius = 4;
        look.onRelease = [action = row.action](const ButtonEvent&) { action(); };
        view().add<Button>(look).setPosition(row.centre);
    }
}

void CreateLevel::play() {
    auto written = editor_.write();
    if (!written) {
        log("editor: {}", written.error());
        showAlert(editor_.game, "Not written", {written.error()});
        return;
    }
    if (!editor_.playFile) return;
    auto file = editor_.game.runtime.directories().documents / editor_.fileName();
    editor_.game.runtime.scheduler().after(
        1000ms, [this, file] { editor_.playFile(file); }, lifetime());
}

void registerEditorScenes(SceneManager& scenes, Editor& editor) {
    scenes.add("createLevel", [&editor] { return std::make_unique<CreateLevel>(editor); });
}

void addEditorOpeners(Openers& openers, Editor& editor) {
    openers.add("createLevel", [&editor]() -> Refusal {
        editor.game.runtime.scenes().gotoScene("createLevel");
        return std::nullopt;
    });
}

}  // namespace gw
