#pragma once
// The editor's three overlays, drawn over the editor on their rules (overlay_rules.h): the shots of
// the level, the bonus of one fortune zombie and the riders of one moving path. Each is opened
// modally, is chosen on by radio buttons, and hands its choice to the document at its close.
#include <string_view>

namespace engine {
class SceneManager;
}

namespace gw {

struct Editor;

inline constexpr std::string_view kShotsOverlay = "overlay_scene";
inline constexpr std::string_view kFortuneOverlay = "Fortune_overlay_scene";  // params: the piece's index
inline constexpr std::string_view kRidersOverlay = "zombieGroup_overlay";     // params: the piece's index

void registerEditorOverlays(engine::SceneManager& scenes, Editor& editor);

}  // namespace gw
