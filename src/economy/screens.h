#pragma once
// The economy's overlays by scene name, and everything it builds by the name the development
// tools' `open` takes.
namespace engine {
class SceneManager;
}

namespace gw {

class Economy;
class Openers;

void registerEconomyScenes(engine::SceneManager& scenes, Economy& economy);
void addEconomyOpeners(Openers& openers, Economy& economy);

}  // namespace gw
