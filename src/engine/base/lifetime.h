#pragma once
// Lifetimes and weak references: whoever does not own an object watches its Lifetime, and reads
// nothing once the owner has ended it. Timers, transitions and listeners registered against a
// Lifetime end with it.
#include <memory>
#include <type_traits>

namespace engine {

class Lifetime {
public:
    Lifetime() : token_(std::make_shared<char>(0)) {}
    Lifetime(const Lifetime&) : Lifetime() {}  // a copy is a new life, not a shared one
    Lifetime& operator=(const Lifetime&) { return *this; }
    ~Lifetime() = default;

    void end() { token_.reset(); }
    bool alive() const { return token_ != nullptr; }
    std::weak_ptr<const void> watch() const { return token_; }

private:
    std::shared_ptr<char> token_;
};

// A weak reference to an object that has `const Lifetime& lifetime() const`. It reads empty as soon
// as the object's lifetime ends (for display objects: the moment they are removed).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T& object) : ptr_(&object), life_(object.lifetime().watch()) {}  // NOLINT: implicit on purpose
    Ref(T* object) {                                                     // NOLINT
        if (object) *this = Ref(*object);
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : ptr_(other.ptr_), life_(other.life_) {}  // NOLINT

    T* get() const { return life_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = Ref(); }

    // The same object seen as a U, or empty when it is not one.
    template <class U>
    Ref<U> as() const {
        Ref<U> r;
        if (auto* u = dynamic_cast<U*>(get())) {
            r.ptr_ = u;
            r.life_ = life_;
        }
        return r;
    }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }

private:
    template <class U>
    friend class Ref;
    T* ptr_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace engine
