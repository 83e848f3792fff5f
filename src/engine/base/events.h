#pragma once
// App-wide events: synchronous, typed, and safe to nest. Listeners may come and go during a
// dispatch; one added during a dispatch hears the next event, one removed hears nothing more.
#include "engine/base/lifetime.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class EventBus;

// Ends its listener when destroyed or reset. Safe to outlive its bus.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(Subscription&& o) noexcept;
    Subscription& operator=(Subscription&& o) noexcept;
    ~Subscription() { reset(); }
    void reset();
    explicit operator bool() const { return bus_ != nullptr && !busLife_.expired(); }

private:
    friend class EventBus;
    Subscription(EventBus* bus, std::type_index type, std::uint64_t id);
    EventBus* bus_ = nullptr;
    std::weak_ptr<const void> busLife_;
    std::type_index type_ = typeid(void);
    std::uint64_t id_ = 0;
};

namespace detail {
// The event type a listener takes, read off its call operator.
template <class F>
struct EventOf : EventOf<decltype(&F::operator())> {};
template <class C, class R, class E>
struct EventOf<R (C::*)(const E&) const> {
    using type = E;
};
template <class C, class R, class E>
struct EventOf<R (C::*)(const E&)> {
    using type = E;
};
template <class F>
concept Listener = requires {
    &std::decay_t<F>::operator();
};
}  // namespace detail

class EventBus {
public:
    EventBus() = default;
    EventBus(const EventBus&) = delete;
    EventBus& operator=(const EventBus&) = delete;

    // Heard until the subscription ends.
    template <class E>
    Subscription listen(std::function<void(const E&)> fn) {
        return Subscription(this, typeid(E), add(typeid(E), erase(std::move(fn)), {}, false));
    }
    // Heard until `owner` ends.
    template <class E>
    void listen(std::function<void(const E&)> fn, const Lifetime& owner) {
        add(typeid(E), erase(std::move(fn)), owner.watch(), true);
    }
    // The same, with the event type taken from the listener: listen([](const Hit& hit) {...}).
    template <detail::Listener F>
    Subscription listen(F&& fn) {
        using E = typename detail::EventOf<std::decay_t<F>>::type;
        return listen<E>(std::function<void(const E&)>(std::forward<F>(fn)));
    }
    template <detail::Listener F>
    void listen(F&& fn, const Lifetime& owner) {
        using E = typename detail::EventOf<std::decay_t<F>>::type;
        listen<E>(std::function<void(const E&)>(std::forward<F>(fn)), owner);
    }
    template <class E>
    void send(const E& event) {
        dispatch(typeid(E), &event);
    }
    std::size_t listenerCount() const;

private:
    friend class Subscription;
    using Erased = std::function<void(const void*)>;
    struct Entry {
        std::uint64_t id;
        Erased fn;
        std::weak_ptr<const void> owner;
        bool owned;
        bool active = true;
    };
    template <class E>
    static Erased erase(std::function<void(const E&)> fn) {
        return [f = std::move(fn)](const void* e) { f(*static_cast<const E*>(e)); };
    }
    std::uint64_t add(std::type_index type, Erased fn, std::weak_ptr<const void> owner, bool owned);
    void remove(std::type_index type, std::uint64_t id);
    void dispatch(std::type_index type, const void* event);

    std::unordered_map<std::type_index, std::vector<std::shared_ptr<Entry>>> listeners_;
    std::uint64_t nextId_ = 1;
    Lifetime life_;
};

}  // namespace engine
