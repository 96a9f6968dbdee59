#pragma once

#include "engine/scene/Component.h"
#include "game/creature/view/EasedLook.h"

namespace game {

/// How a limb turns toward its target: at its eased speed, or at once.
enum class LimbTurn { Eased, AtOnce };

/// Turns a limb toward its node's direction.
class SmoothRotation : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::GameObject> rootToRotate;
        float lookHardLerpMultiplier = 100000;
    };
    explicit SmoothRotation(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// Multiplies the turning speed.
    bool IsHardLookDirection = false;
    /// Turns at once.
    bool IsForce = false;

    /// Also sets IsForce.
    void Initialize(float minLookLerpSpeed, float maxLookLerpSpeed, float lookLerpThreshold);
    void SetDirection(engine::Vector3 direction, engine::Vector3 upVector) { _look.Aim(direction, upVector); }
    void UpdateDirection(LimbTurn turn);

private:
    Wiring _wiring;
    EasedLook _look;
};

} // namespace game
