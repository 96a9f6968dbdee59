#include "engine/core/Event.h"

#include "engine/core/Log.h"

namespace engine::detail {

/// A removed handler only loses its owner. It is freed once no raise is under way, since it may be the one running.
struct EventBase::State {
    std::vector<std::unique_ptr<Handler>> handlers;
    int raisesUnderWay = 0;

    void Sweep()
    {
        if (raisesUnderWay == 0)
            std::erase_if(handlers, [](const auto& handler) { return !handler->owner.IsAlive(); });
    }
};

void EventBase::Add(Owner owner, Key key, Handler* handler)
{
    std::unique_ptr<Handler> owned(handler);
    owned->owner = owner;
    owned->key = key;
    if (!_state)
        _state = std::make_shared<State>();
    if (_state->handlers.size() == _state->handlers.capacity())
        _state->Sweep();
    _state->handlers.push_back(std::move(owned));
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
    const std::shared_ptr<State> state = _state; // A handler may destroy the event.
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
