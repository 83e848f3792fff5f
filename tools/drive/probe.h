#pragma once
// What a script can see on the stage: the texts and pictures that are drawn now, in drawing
// order (the last is on top), and the one-line state report.
#include "engine/display/display_object.h"
#include "engine/runtime/runtime.h"

#include <optional>
#include <string>
#include <vector>

namespace drive {

struct Seen {
    const engine::DisplayObject* object;
    std::string name;  // a text's words, or a picture's path
    bool isText;
    engine::Rect visible;  // the part of its bounds on the stage and inside every clip above it
};

// Shown objects (not hidden, not fully transparent, themselves or above) that overlap the stage and
// are not clipped away.
std::vector<Seen> seenOnStage(const engine::Stage& stage);

// The centre, in stage points, of the visible part of the topmost shown text or picture `name`.
std::optional<engine::Vec2> centreOf(const engine::Stage& stage, const std::string& name);

// Whether a scene, the overlay, the top popup or a shown text is called `name`.
bool isPresent(engine::Runtime& runtime, const std::string& name);

// {"ms": ..., "scene": ..., "overlay": ..., "popups": [...], "texts": [...], "sounds": [...],
//  "attempt": ...} on one line.
std::string stateLine(engine::Runtime& runtime, const std::vector<std::string>& sounds);

}  // namespace drive
