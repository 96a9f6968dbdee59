#pragma once

// A step reaches a creature in two stages: the controller's applier moves the root object and hands a position to the
// model, whose own applier puts the leading node there. Appliers belong to the model or to its controller.

#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace engine {
class GameObject;
}

namespace game {

class CreatureModel;

class IMovementApplier {
public:
    virtual ~IMovementApplier() = default;
    virtual void ApplyMovement(engine::Vector3 movement) = 0;
};

/// Moves the root by the step in its own axes, and the head after it at the height of `follow`.
class SatelliteForwardMovementApplier : public IMovementApplier {
public:
    SatelliteForwardMovementApplier(engine::GameObject& follow, engine::GameObject& snake, CreatureModel& model);
    void ApplyMovement(engine::Vector3 movement) override;

protected:
    void MoveRoot(engine::Vector3 movement);
    void MoveHeadToRoot();

    engine::Ref<engine::GameObject> _follow;
    engine::Ref<engine::GameObject> _snake;
    CreatureModel& _model;
};

/// The same on the track, where the chain follows only the steps that gain ground along z, and falls.
class ForwardMovementApplier final : public SatelliteForwardMovementApplier {
public:
    using SatelliteForwardMovementApplier::SatelliteForwardMovementApplier;
    void ApplyMovement(engine::Vector3 movement) override;
};

/// For a creature being sucked in: puts the tail at a world position, and the root on the head.
class BackwardMovementApplier final : public IMovementApplier {
public:
    BackwardMovementApplier(engine::GameObject& snake, CreatureModel& model);
    void ApplyMovement(engine::Vector3 newPosition) override;

private:
    engine::Ref<engine::GameObject> _snake;
    CreatureModel& _model;
};

/// For a creature being pushed back: moves the tail by the step, and puts the root on the head. The head backs along
/// the body's wiggle, but not over the ground's edge.
class SmoothBackwardMovementApplier final : public IMovementApplier {
public:
    SmoothBackwardMovementApplier(engine::GameObject& snake, CreatureModel& model);
    void ApplyMovement(engine::Vector3 movement) override;

private:
    engine::Ref<engine::GameObject> _snake;
    CreatureModel& _model;
};

/// The model's applier while the head leads.
class MovementApplier final : public IMovementApplier {
public:
    explicit MovementApplier(CreatureModel& model) : _model(model) {}
    void ApplyMovement(engine::Vector3 newPosition) override;

private:
    CreatureModel& _model;
};

/// The model's applier while the tail leads.
class ReversedMovementApplier final : public IMovementApplier {
public:
    explicit ReversedMovementApplier(CreatureModel& model) : _model(model) {}
    void ApplyMovement(engine::Vector3 newPosition) override;

private:
    CreatureModel& _model;
};

} // namespace game
