#pragma once
// Everything that a scripted run can open by name, reachable in the game or not: scenes,
// overlays and popups, each built with sample arguments. Each part of the game adds its own.
#include "engine/runtime/script_hooks.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

class Openers {
public:
    // Opens one; a refusal says why it could not.
    using Open = std::function<engine::Refusal()>;

    void add(std::string name, Open open) { openers_[std::move(name)] = std::move(open); }
    std::vector<std::string> names() const;
    engine::Refusal open(std::string_view name) const;

private:
    std::map<std::string, Open, std::less<>> openers_;
};

}  // namespace gw
