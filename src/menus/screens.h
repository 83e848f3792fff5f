#pragma once
// The menus' scenes by name, and everything they build by the name the development tools' `open`
// takes.
namespace engine {
class SceneManager;
}

namespace gw {

struct Menus;
class Openers;

void registerMenuScenes(engine::SceneManager& scenes, Menus& menus);
void addMenuOpeners(Openers& openers, Menus& menus);

}  // namespace gw
