#pragma once
// A value or the error that stands in its place, for operations whose failure the caller must
// look at (files, the database, the network). The names follow C++23's std::expected, so the day
// the project moves up a standard this header becomes a using-declaration.
#include <cassert>
#include <type_traits>
#include <utility>
#include <variant>

namespace engine {

template <class E>
struct Unexpected {
    E error;
};
template <class E>
Unexpected<std::decay_t<E>> unexpected(E&& error) {
    return {std::forward<E>(error)};
}

template <class T, class E>
class [[nodiscard]] Expected {
public:
    Expected(T value) : state_(std::in_place_index<0>, std::move(value)) {}  // NOLINT: implicit on purpose
    template <class G>
    Expected(Unexpected<G> failure) : state_(std::in_place_index<1>, std::move(failure.error)) {}  // NOLINT

    bool has_value() const { return state_.index() == 0; }
    explicit operator bool() const { return has_value(); }

    T& value() & { return assertValue(), std::get<0>(state_); }
    const T& value() const& { return assertValue(), std::get<0>(state_); }
    T&& value() && { return assertValue(), std::get<0>(std::move(state_)); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T&& operator*() && { return std::move(*this).value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    template <class U>
    T value_or(U&& fallback) const& {
        return has_value() ? std::get<0>(state_) : static_cast<T>(std::forward<U>(fallback));
    }

    const E& error() const& { return assert(!has_value()), std::get<1>(state_); }
    E&& error() && { return assert(!has_value()), std::get<1>(std::move(state_)); }

private:
    void assertValue() const { assert(has_value()); }
    std::variant<T, E> state_;
};

// Success that carries nothing, or an error.
template <class E>
class [[nodiscard]] Expected<void, E> {
public:
    Expected() = default;
    template <class G>
    Expected(Unexpected<G> failure) : error_(std::move(failure.error)), failed_(true) {}  // NOLINT

    bool has_value() const { return !failed_; }
    explicit operator bool() const { return has_value(); }
    const E& error() const& { return assert(failed_), error_; }
    E&& error() && { return assert(failed_), std::move(error_); }

private:
    E error_{};
    bool failed_ = false;
};

}  // namespace engine
