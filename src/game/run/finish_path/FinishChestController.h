/*
 * Offers a chest whose opening runs as a coroutine, started by Activate and reported by an event.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

namespace game {

/// The chest on the finish path's last platform.
class FinishChestController : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::Animator> animator;
        // In seconds. Keep it in step with the animation, which the event does not check.
        float animationDuration = 1.5f;
    };
    explicit FinishChestController(Wiring wiring) : _wiring(wiring) {}

    engine::Event<> OnChestOpened;

    void Activate() { StartCoroutine(OpenChest()); }

private:
    engine::Routine OpenChest();

    Wiring _wiring;
};

} // namespace game
