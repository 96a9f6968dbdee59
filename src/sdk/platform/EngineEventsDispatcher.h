/*
 * Turns the engine's callbacks on a component into events, so that objects which are no components
 * can follow focus, pause and destruction through the interface.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace sdk {

/// The engine's notices to the SDK object, for plain objects.
class IEngineEventsDispatcher {
public:
    virtual ~IEngineEventsDispatcher() = default;

    engine::Event<bool> OnFocus;
    engine::Event<bool> OnPause;
    engine::Event<> OnDispatcherDestroy;
};

class EngineEventsDispatcher final : public engine::Component, public IEngineEventsDispatcher {
    void OnApplicationFocus(bool hasFocus) override { OnFocus.Raise(hasFocus); }
    void OnApplicationPause(bool isPaused) override { OnPause.Raise(isPaused); }
    void OnDestroy() override
    {
        // Goes out before the clearing, since an emptied event would reach nobody.
        OnDispatcherDestroy.Raise();
        OnFocus.Clear();
        OnPause.Clear();
        OnDispatcherDestroy.Clear();
    }
};

} // namespace sdk
