#pragma once
// The social overlays by scene name, and everything the social screens build by the name the
// development tools' `open` takes, empty and with sample friends.
namespace engine {
class SceneManager;
}

namespace gw {

class Economy;
class Openers;
class Social;

void registerSocialScenes(engine::SceneManager& scenes, Social& social, Economy& economy);
void addSocialOpeners(Openers& openers, Social& social, Economy& economy);

}  // namespace gw
