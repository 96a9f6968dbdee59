#include "engine/core/Event.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine::detail {

/// A removed handler only loses its owner. It is freed once no raise is under way, since it may be the one running.
struct EventState {
    std::vector<std::unique_ptr<EventBase::Handler>> handlers;
    int raisesUnderWay = 0;
    std::uint64_t lastId = 0; ///< Tells a Subscription's handler from a later one at the same address.

    void Sweep()
    {
        if (raisesUnderWay == 0)
            std::erase_if(handlers, [](const auto& handler) { return !handler->owner.IsAlive(); });
    }
};

Subscription EventBase::Add(Owner owner, Key key, Handler* handler)
{
    std::unique_ptr<Handler> owned(handler);
    owned->owner = owner;
    owned->key = key;
    if (!_state)
        _state = std::make_shared<EventState>();
    owned->id = ++_state->lastId;
    if (_state->handlers.size() == _state->handlers.capacity())
        _state->Sweep();
    _state->handlers.push_back(std::move(owned));
    return {_state, _state->lastId};
}

void Subscription::End()
{
    const std::shared_ptr<EventState> state = _state.lock();
    if (!state)
        return;
    _state.reset();
    // The latest handlers are the likeliest to be ended first.
    const auto handler = std::find_if(state->handlers.rbegin(), state->handlers.rend(),
                                      [this](const auto& handler) { return handler->id == _id; });
    if (handler != state->handlers.rend())
        (*handler)->owner = {};
}

void EventBase::Remove(Owner owner, Key key)
{
    if (!_state)
        return;
    const auto latest = std::find_if(_state->handlers.rbegin(), _state->handlers.rend(), [&](const auto& handler) {
        return handler->owner == owner && handler->key == key;
    });
    if (latest != _state->handlers.rend())
        (*latest)->owner = {};
}

void EventBase::Unsubscribe(Owner owner)
{
    if (!_state)
        return;
    for (const auto& handler : _state->handlers)
        if (handler->owner == owner)
            handler->owner = {};
}

void EventBase::Clear()
{
    if (!_state)
        return;
    for (const auto& handler : _state->handlers)
        handler->owner = {};
    _state->Sweep();
}

void EventBase::CallAll(void* arguments) const
{
    const std::shared_ptr<EventState> state = _state; // A handler may destroy the event.
    if (!state)
        return;
    ++state->raisesUnderWay;
    for (std::size_t i = 0, count = state->handlers.size(); i < count; ++i)
        if (Handler& handler = *state->handlers[i]; handler.owner.IsAlive())
            Guarded([&] { handler.Call(arguments); });
    --state->raisesUnderWay;
    state->Sweep();
}

} // namespace engine::detail

namespace engine {

void Subscriptions::Clear()
{
    for (Subscription& subscription : _held)
        subscription.End();
    _held.clear();
}

} // namespace engine
