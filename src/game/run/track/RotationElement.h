#pragma once

#include "engine/scene/Component.h"
#include "game/creature/sensors/ITrackPipe.h"

namespace game {

class RotationMovement;

/// A pipe that a creature crosses by spiralling around it.
class RotationElement : public engine::Component, public ITrackPipe {
public:
    struct Wiring {
        engine::Ref<engine::GameObject> mainPoint; ///< On the pipe's axis, where the spiral begins.
        engine::Ref<engine::GameObject> exitPoint;
        float radius = 0.5f;
        float forwardSpeed = 6;
        float rotationSpeed = 360; ///< Degrees a second.
        float offset = 1;          ///< The spiral ends this far before the exit point.
    };
    explicit RotationElement(Wiring wiring) : _wiring(wiring) {}

    engine::GameObject& ExitPoint() const { return *_wiring.exitPoint; }
    std::shared_ptr<ISnakeMovement> GetMovement(engine::Vector3 position) override;

protected:
    std::shared_ptr<RotationMovement> CreateMovement(engine::Vector3 position) const;

private:
    Wiring _wiring;
};

/// A standing pipe that tips over as the creature runs along it.
class FallingRotationElement : public RotationElement {
public:
    struct Wiring {
        RotationElement::Wiring pipe;
        engine::Ref<engine::GameObject> endValue; ///< The element's up axis ends along this object's forward axis.
    };
    explicit FallingRotationElement(Wiring wiring) : RotationElement(wiring.pipe), _endValue(wiring.endValue) {}

    std::shared_ptr<ISnakeMovement> GetMovement(engine::Vector3 position) override;

private:
    void OnUpdate() override;

    engine::Ref<engine::GameObject> _endValue;
    std::shared_ptr<RotationMovement> _rotationMovement; ///< None until a creature arrives.
    engine::Quaternion _targetRotation;
    engine::Quaternion _startRotation;
};

} // namespace game
