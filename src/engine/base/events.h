#pragma once
// App-wide events: synchronous, typed, and safe to nest. Listeners may come and go during a
// dispatch; one added during a dispatch hears the next event, one removed hears nothing more.
#include "engine/base/lifetime.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class EventBus;

// Ends its listener when destroyed or reset.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(Subscription&& o) noexcept;
    Subscription& operator=(Subscription&& o) noexcept;
    ~Subscription() { reset(); }
    void reset();
    explicit operator bool() const { return bus_ != nullptr; }

private:
    friend class EventBus;
    Subscription(EventBus* bus, std::type_index type, std::uint64_t id) : bus_(bus), type_(type), id_(id) {}
    EventBus* bus_ = nullptr;
    std::type_index type_ = typeid(void);
    std::uint64_t id_ = 0;
};

class EventBus {
public:
    template <class E>
    Subscription listen(std::function<void(const E&)> fn) {
        auto erased = [f = std::move(fn)](const void* e) { f(*static_cast<const E*>(e)); };
        return add(typeid(E), std::move(erased));
    }
    template <class E>
    void send(const E& event) {
        dispatch(typeid(E), &event);
    }

private:
    friend class Subscription;
    struct Listener {
        std::uint64_t id;
        std::shared_ptr<std::function<void(const void*)>> fn;
    };
    Subscription add(std::type_index type, std::function<void(const void*)> fn);
    void remove(std::type_index type, std::uint64_t id);
    void dispatch(std::type_index type, const void* event);

    std::unordered_map<std::type_index, std::vector<Listener>> listeners_;
    std::uint64_t nextId_ = 1;
};

}  // namespace engine
