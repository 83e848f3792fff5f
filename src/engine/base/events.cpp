#include "engine/base/events.h"

#include <algorithm>

namespace engine {

Subscription::Subscription(EventBus* bus, std::type_index type, std::uint64_t id)
    : bus_(bus), busLife_(bus->life_.watch()), type_(type), id_(id) {}

Subscription::Subscription(Subscription&& o) noexcept
    : bus_(o.bus_), busLife_(std::move(o.busLife_)), type_(o.type_), id_(o.id_) {
    o.bus_ = nullptr;
}

Subscription& Subscription::operator=(Subscription&& o) noexcept {
    if (this != &o) {
        reset();
        bus_ = o.bus_;
        busLife_ = std::move(o.busLife_);
        type_ = o.type_;
        id_ = o.id_;
        o.bus_ = nullptr;
    }
    return *this;
}

void Subscription::reset() {
    if (bus_ && !busLife_.expired()) bus_->remove(type_, id_);
    bus_ = nullptr;
    busLife_.reset();
}

std::uint64_t EventBus::add(std::type_index type, Erased fn, std::weak_ptr<const void> owner, bool owned) {
    const std::uint64_t id = nextId_++;
    auto& list = listeners_[type];
    // Listeners whose owner has ended are let go here as well as at a dispatch: an event that is
    // seldom sent (a wallet change) would otherwise keep every screen's ended listeners, and all
    // they hold, until it next came.
    std::erase_if(list, [](const auto& e) { return e->owned && e->owner.expired(); });
    list.push_back(std::make_shared<Entry>(Entry{id, std::move(fn), std::move(owner), owned}));
    return id;
}

void EventBus::remove(std::type_index type, std::uint64_t id) {
    auto it = listeners_.find(type);
    if (it == listeners_.end()) return;
    auto& list = it->second;
    auto pos = std::find_if(list.begin(), list.end(), [id](const auto& e) { return e->id == id; });
    if (pos == list.end()) return;
    (*pos)->active = false;  // a dispatch in progress holds its own copy and skips it
    list.erase(pos);
}

void EventBus::dispatch(std::type_index type, const void* event) {
    auto it = listeners_.find(type);
    if (it == listeners_.end()) return;
    auto& list = it->second;
    std::erase_if(list, [](const auto& e) { return e->owned && e->owner.expired(); });
    // The snapshot keeps each entry (and the function it holds) alive while it runs, even if
    // the listener removes itself or the whole list is rebuilt underneath.
    const std::vector<std::shared_ptr<Entry>> snapshot = list;
    for (const auto& entry : snapshot) {
        if (!entry->active || (entry->owned && entry->owner.expired())) continue;
        entry->fn(event);
    }
}

std::size_t EventBus::listenerCount() const {
    std::size_t n = 0;
    for (const auto& [type, list] : listeners_)
        for (const auto& e : list) n += !(e->owned && e->owner.expired());
    return n;
}

}  // namespace engine
