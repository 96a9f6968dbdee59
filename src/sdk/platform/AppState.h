#pragma once

#include "engine/core/Event.h"

namespace sdk {

/// The application's trips to the background and back, on the main thread. Losing the focus, as under a full-screen
/// ad, is not one.
class AppState {
public:
    static inline engine::Event<> OnForeground;
    static inline engine::Event<> OnBackground;

    /// Listens to the platform for as long as `owner` lives. Only the first call counts.
    static void Initialize(engine::Owner owner);
};

} // namespace sdk
