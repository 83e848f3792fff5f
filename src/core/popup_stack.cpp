/*
 * Keeps the open popups and overlay markers in one vector, newest last, and routes the back key to
 * the last entry. An entry holds a weak watch on its popup's or overlay's lifetime, and the public
 * calls prune expired entries, so no destructor has to report here.
 */
#include "core/popup_stack.h"

#include <algorithm>

namespace gw {

using namespace engine;

PopupStack::PopupStack(Group& layer) : layer_(layer) {}

void PopupStack::push(std::string name, Group& popup, std::function<void()> back) {
    prune();
    entries_.push_back({std::move(name), Ref<Group>(popup), popup.lifetime().watch(), std::move(back)});
}

void PopupStack::pushOverlayMarker(std::function<void()> back, const Lifetime& overlay) {
    prune();
    entries_.push_back({std::string(overlayMarker), {}, overlay.watch(), std::move(back)});
}

void PopupStack::popOverlayMarker() {
    prune();
    // The search runs from the top, so with nested overlays the innermost marker goes first.
    const auto marker = std::find_if(entries_.rbegin(), entries_.rend(),
                                     [](const Entry& e) { return e.name == overlayMarker && !e.popup; });
    // A reverse iterator's base() lies one element further on, hence std::next: in [A, marker, B],
    // base() alone would erase B.
    if (marker != entries_.rend()) entries_.erase(std::next(marker).base());
}

void PopupStack::forget(const Group& popup) {
    std::erase_if(entries_, [&](const Entry& e) { return e.popup == &popup; });
    prune();
}

void PopupStack::close(Group& popup) {
    forget(popup);
    popup.removeSelf();
}

bool PopupStack::back() {
    prune();
    if (entries_.empty()) return false;
    // A copy: the action may push, close or forget entries, its own among them.
    const Entry top = entries_.back();
    // An own back action replaces the closing, so it must close the popup itself if that is
    // wanted.
    if (top.back) {
        top.back();
    } else if (Group* popup = top.popup.get()) {
        close(*popup);
    } else {
        popOverlayMarker();
    }
    return true;
}

std::vector<std::string> PopupStack::names() const {
    prune();
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const Entry& e : entries_) out.push_back(e.name);
    return out;
}

std::optional<std::string> PopupStack::top() const {
    prune();
    if (entries_.empty()) return std::nullopt;
    return entries_.back().name;
}

Ref<Group> PopupStack::find(std::string_view name) const {
    prune();
    // Markers have no popup and are passed over, even when their name is asked for.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
        if (it->name == name && it->popup) return it->popup;
    return {};
}

void PopupStack::prune() const {
    std::erase_if(entries_, [](const Entry& e) { return !e.alive(); });
}

}  // namespace gw
