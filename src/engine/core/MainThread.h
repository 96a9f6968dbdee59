#pragma once

#include "engine/core/Object.h"

namespace engine {

/// Carries answers to the main thread. An action runs at the start of a later step, never inside the call, and not at
/// all once its owner is gone.
class MainThread {
public:
    /// Runs `action` in the next step, in the order posted. Any thread may call this.
    static void Post(Owner owner, Action action);
    /// Runs `action` once `seconds` of real time have passed. Main thread only.
    static void PostAfter(Owner owner, double seconds, Action action);

private:
    friend class Loop;
    static void RunPending();
};

} // namespace engine
