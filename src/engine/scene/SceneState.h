#pragma once

// The bookkeeping that objects, components and the scene share. Not for use outside this folder.

#include "engine/core/Immortal.h"
#include "engine/scene/Component.h"

namespace engine::detail {

struct SceneState {
    /// A component's place in a per-step list, good for as long as it stays enabled.
    struct Entry {
        Ref<Component> component;
        std::uint32_t enableCount;
    };
    struct DoomedObject {
        Ref<GameObject> object;
        double dueTime;
    };

    static SceneState& Get() { return Immortal<SceneState>(); }

    std::string name;
    std::string requestedName;
    std::vector<GameObject*> roots; ///< Owned.
    int objectCount = 0;
    std::int64_t lastInstanceId = 0;

    std::vector<Entry> starting;
    std::vector<Entry> updating;
    std::vector<Entry> lateUpdating;

    std::vector<DoomedObject> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    /// Destroyed, but possibly still on the call stack until the step's end.
    std::vector<std::unique_ptr<Object>> graveyard;
};

/// Logs the exception being handled, with the component whose callback threw it.
void LogException(const Component& component);

template<class F>
void Invoke(const Component& component, F&& callback)
{
    try {
        callback();
    } catch (...) {
        LogException(component);
    }
}

} // namespace engine::detail
