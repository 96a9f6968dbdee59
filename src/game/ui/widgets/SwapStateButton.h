/*
 * Keeps exactly one of two objects active, according to a stored flag.
 */
#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Shows one of a button's two looks.
class SwapStateButton final : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::GameObject> activeState;
        engine::Ref<engine::GameObject> inactiveState;
    };
    explicit SwapStateButton(Wiring wiring) : _wiring(wiring) {}

    void SetState(bool isActive)
    {
        _isActive = isActive;
        _wiring.activeState->SetActive(isActive);
        _wiring.inactiveState->SetActive(!isActive);
    }

private:
    // Applies the stored flag, so a state set before the start survives instead of falling back to
    // the default.
    void OnStart() override { SetState(_isActive); }

    Wiring _wiring;
    bool _isActive = true;
};

} // namespace game
