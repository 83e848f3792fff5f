#pragma once
// Opening web and mail addresses outside the game. Only http, https and mailto addresses are
// handed on; anything else is refused with a message and never reaches the system.
#include "engine/base/expected.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Links {
public:
    // Hands a checked address to the system's browser or mail program; false when that failed.
    using Opener = std::function<bool(const std::string& address)>;
    explicit Links(Opener opener) : opener_(std::move(opener)) {}
    // For runs with no desktop: every accepted address is written to the console instead.
    static Links console();

    Expected<void, std::string> open(std::string_view address);

private:
    Opener opener_;
};

}  // namespace engine
