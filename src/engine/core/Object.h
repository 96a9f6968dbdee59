#pragma once

// Lifetimes: the base of everything that can be gone while others still hold it, and the weak handle to it.

#include <concepts>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace engine {

class Object;

namespace detail {
/// The current generation of each lifetime slot. Main thread only.
extern const std::uint32_t* generations;
[[noreturn]] void ThrowEmptyRef();
} // namespace detail

/// The lifetime of an Object, as a value that may outlive it. Whatever runs later (a handler, a tween, a delayed
/// call) takes one, usually as `this`, and never runs after it.
class Owner {
public:
    /// Already gone.
    constexpr Owner() = default;
    Owner(const Object* object);
    Owner(const Object& object) : Owner(&object) {}

    /// For static code, which lives as long as the process.
    static constexpr Owner Forever() { return {0, 1}; }

    bool IsAlive() const { return detail::generations[_slot] == _generation; }
    bool operator==(const Owner&) const = default;

private:
    friend class Object;
    constexpr Owner(std::uint32_t slot, std::uint32_t generation) : _slot(slot), _generation(generation) {}

    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

/// Base of scene objects and components, and of any plain class that subscribes to events, runs routines or tweens,
/// or is held through a Ref. A copy is a new object with a lifetime of its own.
class Object {
public:
    Object();
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { Expire(); }

    bool IsAlive() const { return _lifetime.IsAlive(); }

protected:
    /// Ends the lifetime before the memory is freed.
    void Expire();

private:
    friend class Owner;
    Owner _lifetime;
};

inline Owner::Owner(const Object* object) : Owner(object ? object->_lifetime : Owner()) {}

/// A weak handle that reads as empty once its target is destroyed. T is an Object, or an interface that the target
/// implements, and may be incomplete where the handle is declared. Dereferencing an empty handle throws.
template<class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _lifetime(LifetimeOf(target)) {}
    Ref(T& target) : Ref(&target) {}
    template<class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : _target(other.Get()), _lifetime(other)
    {}

    T* Get() const { return _lifetime.IsAlive() ? _target : nullptr; }
    operator T*() const { return Get(); }
    operator Owner() const { return _lifetime; }
    T* operator->() const
    {
        if (!_lifetime.IsAlive())
            detail::ThrowEmptyRef();
        return _target;
    }
    T& operator*() const { return *operator->(); }

private:
    static Owner LifetimeOf(T* target)
    {
        if constexpr (std::derived_from<T, Object>)
            return target;
        else
            return target ? &dynamic_cast<const Object&>(*target) : nullptr;
    }

    T* _target = nullptr;
    Owner _lifetime;
};

/// Wraps a callback so that it does nothing once `owner` is gone: `ads.Show(engine::Bind(this, [this] { ... }))`.
template<class F>
auto Bind(Owner owner, F callback)
{
    return [owner, callback = std::move(callback)](auto&&... args) mutable {
        if (owner.IsAlive())
            callback(std::forward<decltype(args)>(args)...);
    };
}

/// The same for a member function: `engine::Bind(this, &Panel::OnRewarded)`.
template<class T, class C, class R, class... Args>
auto Bind(T* owner, R (C::*method)(Args...))
{
    return [self = Ref<T>(owner), method](Args... args) {
        if (T* target = self.Get())
            (target->*method)(std::forward<Args>(args)...);
    };
}

using Action = std::function<void()>;

} // namespace engine
