#pragma once

#include "engine/core/Object.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace engine {

namespace detail {

struct EventState;

/// Names one handler of one event, for Subscriptions. Ends nothing by itself, and may outlive the event.
class Subscription {
public:
    Subscription() = default;

    /// Removes the handler if it is still there. Doing so twice, or after the event is gone, does nothing.
    void End();

private:
    friend class EventBase;
    Subscription(std::weak_ptr<EventState> state, std::uint64_t id) : _state(std::move(state)), _id(id) {}

    std::weak_ptr<EventState> _state;
    std::uint64_t _id = 0;
};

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
        std::uint64_t id = 0;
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
    Subscription Add(Owner owner, Key key, Handler* handler);
    void Remove(Owner owner, Key key);
    void CallAll(void* arguments) const;

private:
    friend struct EventState;
    friend class Subscription;
    std::shared_ptr<EventState> _state;
};

} // namespace detail

using detail::Subscription;

/// The subscriptions of one object that end together: when the holder is destroyed, or by `Clear()`, which a
/// component calls in `OnDisable` when it subscribes again in `OnEnable`.
/// `_subscriptions.Add(_button->OnClick.Subscribe(this, &Panel::Click_Handler));`
/// Each handler stays bound to its owner as well. A copy holds nothing, since the copied handlers are not its own.
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) {}
    Subscriptions& operator=(const Subscriptions&) { return *this; }
    ~Subscriptions() { Clear(); }

    void Add(Subscription subscription) { _held.push_back(std::move(subscription)); }
    /// Ends every subscription held, keeping the room for the next ones.
    void Clear();

private:
    std::vector<Subscription> _held;
};

/// A list of handlers, each bound to an owner and called in subscription order. A handler added during a raise waits
/// for the next one; removing a handler, or destroying the event, during a raise is safe. An exception ends only the
/// handler that threw it. A handler may leave out all the arguments.
template<class... Args>
class Event : public detail::EventBase {
public:
    /// `Subscribe(this, &Panel::Changed_Handler)`. Subscribing twice calls the handler twice.
    template<class T, class Method>
    requires std::is_member_function_pointer_v<Method> Subscription Subscribe(T* owner, Method method)
    {
        if constexpr (std::is_invocable_v<Method, T*, Args&...>)
            return Insert(owner, KeyOf(method), [owner, method](Args&... args) { (owner->*method)(args...); });
        else
            return Insert(owner, KeyOf(method), [owner, method] { (owner->*method)(); });
    }

    /// `Subscribe(this, [this](int level) { ... })`. Ends with its owner or by `Unsubscribe(owner)`.
    template<class F>
    requires(!std::is_member_function_pointer_v<F>) Subscription Subscribe(Owner owner, F handler)
    {
        return Insert(owner, {}, std::move(handler));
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
    Subscription Insert(Owner owner, Key key, F function)
    {
        return Add(owner, key, new TypedHandler<F>(std::move(function)));
    }
};

} // namespace engine
