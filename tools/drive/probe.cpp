/*
 * Answers a script's questions about what the game shows at this moment. collect walks the display
 * tree depth first and gathers texts and pictures, with the shown area narrowed at clipping
 * groups; seenOnStage starts it at the root with the whole stage. centreOf, isPresent and
 * stateLine each walk the tree afresh, so an answer holds only until the game moves on. The
 * entries keep plain pointers to display objects and must not outlive them.
 */
#include "probe.h"

#include "engine/display/bitmap_text.h"
#include "engine/display/group.h"
#include "engine/display/image.h"
#include "engine/display/text.h"
#include "engine/scenes/scene_manager.h"
#include "engine/scenes/stage.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>

namespace drive {

using namespace engine;

namespace {

// Rectangles that do not meet give a negative width or height: spans 0 to 10 and 15 to 20 give 10
// - 15 = -5. collect relies on that sign.
Rect overlap(Rect a, Rect b) {
    const float x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    return {x, y, std::min(a.right(), b.right()) - x, std::min(a.bottom(), b.bottom()) - y};
}

// `shown` is the part of the stage that the clipping groups above `o` let through.
void collect(const DisplayObject& o, Rect shown, std::vector<Seen>& out) {
    if (!o.isVisible() || o.alpha() <= 0) return;
    if (const auto* group = dynamic_cast<const Group*>(&o)) {
        // The clip is set in the group's own content coordinates, so it is brought to the stage
        // before the overlap. `shown` is a copy, so the narrowing reaches this group's children
        // but not its siblings.
        if (group->clip())
            shown = overlap(shown, transformedBounds(group->contentTransform(), *group->clip()));
        if (shown.empty()) return;
        for (int i = 0; i < group->numChildren(); ++i) collect(group->child(i), shown, out);
        return;
    }
    const Rect visible = overlap(o.contentBounds(), shown);
    // Zero passes, so an object without extent, or one that only touches the edge of the shown
    // area, is still listed.
    if (visible.width < 0 || visible.height < 0) return;
    if (const auto* text = dynamic_cast<const Text*>(&o)) {
        if (!text->text().empty()) out.push_back({&o, text->text(), true, visible});
    } else if (const auto* bitmap = dynamic_cast<const BitmapText*>(&o)) {
        if (!bitmap->text().empty()) out.push_back({&o, bitmap->text(), true, visible});
    } else if (const auto* image = dynamic_cast<const Image*>(&o)) {
        out.push_back({&o, image->path(), false, visible});
    }
}

// JSON on one line, with a space after each colon and comma, as people write it.
void write(const nlohmann::ordered_json& j, std::string& out) {
    if (j.is_object()) {
        out += '{';
        bool first = true;
        for (const auto& [key, value] : j.items()) {
            out += first ? "" : ", ";
            first = false;
            // A key goes through dump too, for its quotes and escapes.
            out += nlohmann::json(key).dump() + ": ";
            write(value, out);
        }
        out += '}';
    } else if (j.is_array()) {
        out += '[';
        for (std::size_t i = 0; i < j.size(); ++i) {
            if (i) out += ", ";
            write(j[i], out);
        }
        out += ']';
    } else {
        out += j.dump();
    }
}

nlohmann::ordered_json nameOrNull(const std::string& name) {
    return name.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(name);
}

}  // namespace

std::vector<Seen> seenOnStage(const Stage& stage) {
    std::vector<Seen> out;
    collect(stage.root(), Rect{0, 0, stage.size().x, stage.size().y}, out);
    return out;
}

std::optional<Vec2> centreOf(const Stage& stage, const std::string& name) {
    const auto seen = seenOnStage(stage);
    // Searched from the back because the last drawn lies on top, so of two equal names the upper
    // one is found.
    for (auto it = seen.rbegin(); it != seen.rend(); ++it) {
        if (it->name != name) continue;
        const Rect& b = it->visible;
        // Half the visible part, not half the object: on a stage 960 wide, a picture from 900 to
        // 1100 shows 60, and its centre is 930, a point that can be touched.
        return Vec2{b.x + b.width / 2, b.y + b.height / 2};
    }
    return std::nullopt;
}

bool isPresent(Runtime& runtime, const std::string& name) {
    auto& scenes = runtime.scenes();
    if (scenes.sceneName(SceneSlot::Current) == name || scenes.sceneName(SceneSlot::Overlay) == name)
        return true;
    // The hook may be unset. Only the last popup counts; a name further down the stack does not.
    if (runtime.scriptHooks().popups) {
        const auto popups = runtime.scriptHooks().popups();
        if (!popups.empty() && popups.back() == name) return true;
    }
    // Pictures are left out here, though centreOf finds them by path.
    for (const Seen& s : seenOnStage(runtime.stage()))
        if (s.isText && s.name == name) return true;
    return false;
}

std::string stateLine(Runtime& runtime, const std::vector<std::string>& sounds) {
    const auto& hooks = runtime.scriptHooks();
    nlohmann::ordered_json state;
    state["ms"] = std::chrono::duration_cast<std::chrono::milliseconds>(runtime.scheduler().now()).count();
    state["scene"] = nameOrNull(runtime.scenes().sceneName(SceneSlot::Current));
    state["overlay"] = nameOrNull(runtime.scenes().sceneName(SceneSlot::Overlay));
    state["popups"] = hooks.popups ? hooks.popups() : std::vector<std::string>{};
    // ordered_json keeps its members in a vector, so a new key can move the others. This reference
    // is used up before "sounds" is added.
    auto& texts = state["texts"] = nlohmann::ordered_json::array();
    for (const Seen& s : seenOnStage(runtime.stage()))
        if (s.isText) texts.push_back(s.name);
    state["sounds"] = sounds;
    // Null stands first, so the key is there even without a hook. The parse below runs with
    // exceptions off, and text that is not JSON leaves the null in place.
    state["attempt"] = nullptr;
    if (hooks.attempt) {
        const auto attempt = nlohmann::ordered_json::parse(hooks.attempt(), nullptr, false);
        if (!attempt.is_discarded()) state["attempt"] = attempt;
    }
    // Where a finger takes the launcher, so that a mouse in a real window can pull it too.
    state["launcher"] = nullptr;
    if (const auto grip = hooks.launcherGrip ? hooks.launcherGrip() : std::nullopt)
        state["launcher"] = {{"holder", {grip->holder.x, grip->holder.y}},
                             {"stagePointsPerWorldPoint", grip->stagePointsPerWorldPoint}};
    std::string line;
    write(state, line);
    return line;
}

}  // namespace drive
