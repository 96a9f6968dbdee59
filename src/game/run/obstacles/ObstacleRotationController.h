/*
 * Declares an endless rotation that supplies the turns of one loop and leaves starting and
 * repeating to the base class.
 */
#pragma once

#include "game/run/obstacles/AnimationControllerBase.h"

namespace game {

/// Only `Interval` turns back.
enum class RotationType { None, Always, Interval };

/// Turns an object about its own z axis.
class ObstacleRotationController : public AnimationControllerBase {
public:
    struct Wiring {
        engine::Ref<engine::GameObject> rotationGameObject;
        // Picks animationCurve over ease; the other is ignored.
        bool shouldUseCustomEase = false;
        engine::Curve animationCurve;
        engine::Ease ease = engine::Ease::Linear;
        float rotationAngle = 360;
        // Applies to each turn: Interval with a duration of 1 and both delays at 0.5 takes 3
        // seconds a loop.
        float rotationDuration = 1;
        RotationType rotationType = RotationType::Always;
        float startPointDelay = 0;
        // Used only by Interval, before the turn back.
        float endPointDelay = 0;
        // Waited once before the first loop, whereas startPointDelay recurs in each.
        float animationStartDelay = 0;
    };
    explicit ObstacleRotationController(Wiring wiring)
        : AnimationControllerBase(wiring.animationStartDelay), _wiring(std::move(wiring))
    {}

    engine::GameObject* RotationGameObject() const { return _wiring.rotationGameObject; }
    float RotationAngle() const { return _wiring.rotationAngle; }

private:
    void BuildLoop(engine::Sequence loop) const override;
    engine::Tween Turn(float degrees) const;

    Wiring _wiring;
};

} // namespace game
