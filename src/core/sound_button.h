#pragma once
// The settings' sound switch: two buttons in one place, the "on" one shown while sound is on.
// Every release switches sound and stores it; switching off stops nothing already playing.
#include "engine/base/geometry.h"

#include <string>

namespace engine {
class Group;
}

namespace gw {

class Game;

void loadSoundButton(Game& game, engine::Group& parent, const std::string& offImage,
                     const std::string& onImage, engine::Vec2 size, engine::Vec2 centre);

}  // namespace gw
