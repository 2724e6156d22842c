#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace korvel {

namespace detail {

/// Outlives an object for as long as anything refers to it.
struct Tombstone {
    int holders = 1;
    bool alive = true;
};

inline Tombstone* Hold(Tombstone* tombstone) {
    if (tombstone) ++tombstone->holders;
    return tombstone;
}

void Release(Tombstone* tombstone);
[[noreturn]] void FailEmptyRef(const char* where);

}  // namespace detail

/// Something that a `Ref` can point at. Main thread only.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() {
        Expire();
        detail::Release(tombstone);
    }

protected:
    /// Empties every `Ref` to this, ahead of its destructors.
    void Expire() { tombstone->alive = false; }

private:
    template <class T>
    friend class Ref;

    detail::Tombstone* tombstone = new detail::Tombstone;
};

/// A weak handle: it reads as empty once its target is gone.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target)
        : target(target),
          tombstone(target ? detail::Hold(static_cast<const Object*>(target)->tombstone)
                           : nullptr) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(other.get()) {}

    Ref(const Ref& other) : target(other.target), tombstone(detail::Hold(other.tombstone)) {}
    Ref(Ref&& other) noexcept
        : target(other.target), tombstone(std::exchange(other.tombstone, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(target, other.target);
        std::swap(tombstone, other.tombstone);
        return *this;
    }
    ~Ref() { detail::Release(tombstone); }

    T* get() const { return tombstone && tombstone->alive ? target : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

    T* operator->() const {
        if (!get()) detail::FailEmptyRef(__PRETTY_FUNCTION__);
        return target;
    }
    T& operator*() const { return *operator->(); }

    /// Asks the processor to start fetching what `get` and a call on the target will read, for a
    /// walk over many references. It reads nothing itself, so a gone target does no harm.
    void Prefetch() const {
        __builtin_prefetch(tombstone);
        __builtin_prefetch(target);
    }

    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* target = nullptr;
    detail::Tombstone* tombstone = nullptr;
};

/// Wraps a callback so that it does nothing once its owner is gone.
template <class Callback>
auto Guard(Object& owner, Callback callback) {
    return [owner = Ref<Object>(owner), callback = std::move(callback)](auto&&... args) {
        if (owner) callback(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace korvel
