#pragma once

#include "engine/core/Object.h"

#include <array>
#include <cstring>
#include <memory>

namespace engine {

namespace detail {

/// The part of Event that does not depend on its arguments.
class EventBase {
public:
    EventBase() = default;
    /// A copy starts with no handlers.
    EventBase(const EventBase&) {}
    EventBase& operator=(const EventBase&) { return *this; }

    /// Removes every handler of `owner`.
    void Unsubscribe(Owner owner);
    void Clear();

protected:
    /// The bytes of a member-function pointer; zero for a lambda.
    using Key = std::array<char, 2 * sizeof(void*)>;

    struct Handler {
        virtual ~Handler() = default;
        virtual void Call(void* arguments) = 0;
        Owner owner;
        Key key{};
    };

    template<class Method>
    static Key KeyOf(Method method)
    {
        Key key{};
        static_assert(sizeof method <= sizeof key);
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    /// Takes ownership of `handler`.
    void Add(Owner owner, Key key, Handler* handler);
    void Remove(Owner owner, Key key);
    void CallAll(void* arguments) const;

private:
    struct State;
    std::shared_ptr<State> _state;
};

} // namespace detail

/// A list of handlers, each bound to an owner and called in subscription order. A handler added during a raise waits
/// for the next one; removing a handler, or destroying the event, during a raise is safe. An exception ends only the
/// handler that threw it. A handler may leave out all the arguments.
template<class... Args>
class Event : public detail::EventBase {
public:
    /// `Subscribe(this, &Panel::Changed_Handler)`. Subscribing twice calls the handler twice.
    template<class T, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Subscribe(T* owner, Method method)
    {
        if constexpr (std::is_invocable_v<Method, T*, Args&...>)
            Insert(owner, KeyOf(method), [owner, method](Args&... args) { (owner->*method)(args...); });
        else
            Insert(owner, KeyOf(method), [owner, method] { (owner->*method)(); });
    }

    /// `Subscribe(this, [this](int level) { ... })`. Ends with its owner or by `Unsubscribe(owner)`.
    template<class F>
    requires(!std::is_member_function_pointer_v<F>) void Subscribe(Owner owner, F handler)
    {
        Insert(owner, {}, std::move(handler));
    }

    /// Removes the latest such subscription, if there is one.
    template<class Method>
    void Unsubscribe(Owner owner, Method method)
    {
        Remove(owner, KeyOf(method));
    }
    using EventBase::Unsubscribe;

    void Raise(Args... args) const
    {
        std::tuple<Args&...> arguments(args...);
        CallAll(&arguments);
    }

private:
    template<class F>
    struct TypedHandler final : Handler {
        explicit TypedHandler(F f) : function(std::move(f)) {}
        void Call([[maybe_unused]] void* arguments) override
        {
            if constexpr (std::is_invocable_v<F&, Args&...>)
                std::apply(function, *static_cast<std::tuple<Args&...>*>(arguments));
            else
                function();
        }
        F function;
    };

    template<class F>
    void Insert(Owner owner, Key key, F function)
    {
        Add(owner, key, new TypedHandler<F>(std::move(function)));
    }
};

} // namespace engine
