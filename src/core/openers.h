#pragma once
// Every scene, overlay and popup by the name the drive tool's `open` takes, each with sample
// arguments: the development tools' index of what can be shown, filled at start-up.
#include "engine/runtime/script_hooks.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

class Game;

class Openers {
public:
    // Opens it at once, fully shown, or says why not.
    using Open = std::function<engine::Refusal(Game& game)>;

    void add(std::string name, Open open);
    std::vector<std::string> names() const;  // in alphabetical order
    // The consent screens are answered "NO THANKS" first, and `level` becomes the current level.
    engine::Refusal open(Game& game, std::string_view name, std::optional<int> level) const;

private:
    std::map<std::string, Open, std::less<>> openers_;
};

// The popups and screens of the core: the alerts, toasts, consent and settings screens.
void addCoreOpeners(Openers& openers);

}  // namespace gw
