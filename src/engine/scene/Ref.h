#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <typeinfo>

namespace Engine {

/// Names one life of one tracked thing. An id is never given out twice; the default id is never alive.
struct LifeId {
    std::uint32_t slot = 0, generation = 0;

    bool IsAlive() const;
    friend auto operator<=>(LifeId, LifeId) = default;
};

/// Base of whatever a `Ref` can point to, or can own a handler, tween or delayed call. Main thread only.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    LifeId Id() const { return id; }
    bool IsAlive() const { return id.IsAlive(); }

protected:
    /// Ends the life ahead of the destructor: every handle tests false from here on.
    void Expire();

private:
    LifeId id;
};

[[noreturn]] void ThrowDeadRef(const std::type_info& type);

/// A weak handle: it tests false once its target is destroyed, and throws when followed then.
/// `T` is a tracked class, or an interface that a tracked class implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target) : target(target), id(target ? IdOf(*target) : LifeId{}) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : target(other.Get()), id(other.Id()) {}

    explicit operator bool() const { return id.IsAlive(); }
    /// The target, or null when there is none. Never store the result.
    T* Get() const { return id.IsAlive() ? target : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!id.IsAlive()) ThrowDeadRef(typeid(Ref));
        return *target;
    }

    /// The same target as another type; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    /// Identity outlasts the target, so a handle is a stable map key.
    LifeId Id() const { return id; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.id == b.id; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }
    friend auto operator<=>(const Ref& a, const Ref& b) { return a.id <=> b.id; }

private:
    template <class U>
    static LifeId IdOf(const U& thing) {
        if constexpr (std::derived_from<U, Tracked>)
            return static_cast<const Tracked&>(thing).Id();
        else
            return dynamic_cast<const Tracked&>(thing).Id();
    }

    T* target = nullptr;
    LifeId id;
};

}  // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
    std::size_t operator()(const Engine::Ref<T>& ref) const noexcept {
        return std::size_t{ref.Id().generation} << 32 | ref.Id().slot;
    }
};
