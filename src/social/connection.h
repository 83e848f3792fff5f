#pragma once
// The screens that would connect the player to the social network and the game service: the
// connecting screen with its 15-second time-out, the game service's loading cover, the login
// offer with a sample ranking, the yes/no alert and the invitation panel. Nothing is asked of
// either service from here.
#include "engine/display/group.h"

#include <functional>
#include <string>
#include <vector>

namespace gw {

class Game;
class Social;

enum class ConnectOrigin { other, boost, levelComplete };

// "Connect Facebook", opaque, on the popup stack. The close button calls onClose (with true from
// the boost screen); unless opened from the boost screen it gives up after 15 s with a note.
engine::Group& facebookLoadingScreen(Social& social, ConnectOrigin origin = ConnectOrigin::other,
                                     std::function<void(bool fromBoost)> onClose = {}, bool plain = false);
void removeFacebookLoadingScreen(Social& social);

// The dim cover with a spinner that the sign-in prompt lays over itself; not on the stack.
engine::Group& googleLoadingScreen(Game& game, engine::Group& inside);

// "See What Level Your Friends Reached", transparent, on the popup stack.
engine::Group& fbShare(Social& social, std::function<void()> onClose = {});

enum class AlertQuestion { other, permission };
// A yes/no question, transparent, on the popup stack.
engine::Group& showFacebookAlert(Social& social, std::string title, const std::vector<std::string>& lines,
                                 AlertQuestion kind = AlertQuestion::other, bool fromBoost = false,
                                 std::function<void()> onYes = {});

// The invitation panel, at a fifth of its size and transparent, on the popup stack.
engine::Group& inviteOnFacebook(Social& social, std::string title, const std::vector<std::string>& lines,
                                std::function<void()> onDone = {});

// Sets a popup to `scale` about the stage's centre, for its caller to grow (growIn).
engine::Group& shrunk(engine::Group& popup, float scale);

// Turns a spinner 30 degrees every 100 ms for as long as it exists.
void spin(engine::DisplayObject& spinner);
// A cover over the whole stage inside `parent`: black at `dimming` opacity, taking every touch,
// with the spinner turning in its middle.
engine::Group& spinnerCover(engine::Group& parent, float dimming);

}  // namespace gw
