#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

namespace game {

/// Switches a limb between standing, walking and slipping. Without an animator it does nothing.
class LimbAnimationController : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::Animator> animator;
    };
    explicit LimbAnimationController(Wiring wiring) : _wiring(std::move(wiring)) {}

    void SetIdle(bool isIdle);
    void SetSlipping(bool isSlipping);
    /// Freezes the limb in its pose.
    void Dispose();

private:
    Wiring _wiring;
};

} // namespace game
