/*
 * Lists the registered names in sorted order and runs the opener stored under one, turning an
 * unknown name into a refusal that quotes it.
 */
#include "core/openers.h"

namespace gw {

std::vector<std::string> Openers::names() const {
    std::vector<std::string> names;
    for (const auto& [name, open] : openers_) names.push_back(name);
    return names;
}

engine::Refusal Openers::open(std::string_view name) const {
    auto it = openers_.find(name);
    if (it == openers_.end()) return "nothing called \"" + std::string(name) + "\" can be opened";
    return it->second();
}

}  // namespace gw
