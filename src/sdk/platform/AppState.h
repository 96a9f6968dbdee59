#pragma once

#include "engine/core/Event.h"
#include "sdk/core/Platform.h"

namespace engine {
class GameObject;
}

namespace sdk {

/// The application's trips to the background and back, on the main thread. On Android, losing the focus, as under a
/// full-screen ad, is not one; elsewhere the focus is all there is to go by.
class AppState {
public:
    static inline engine::Event<> OnForeground;
    static inline engine::Event<> OnBackground;

    /// Listens to the platform for as long as `sceneObject` lives. Only the first call counts.
    static void Initialize(engine::GameObject& sceneObject, Platform platform = CURRENT_PLATFORM);
};

} // namespace sdk
