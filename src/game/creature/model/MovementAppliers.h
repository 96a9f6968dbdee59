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
    /// True while the creature is being sucked in.
    virtual bool IsSuction() const { return false; }
};

/// The controller's appliers while the head leads: the root takes the step, and the head goes after it.
class HeadLedMovementApplier : public IMovementApplier {
public:
    HeadLedMovementApplier(engine::GameObject& follow, engine::GameObject& snake, CreatureModel& model);

protected:
    /// In the root's own axes.
    void MoveRoot(engine::Vector3 movement);
    /// At the height of `follow`.
    void MoveHeadToRoot();

    engine::Ref<engine::GameObject> _follow;
    engine::Ref<engine::GameObject> _snake;
    CreatureModel& _model;
};

/// For the arena's satellites, whose chain follows every step.
class SatelliteForwardMovementApplier final : public HeadLedMovementApplier {
public:
    using HeadLedMovementApplier::HeadLedMovementApplier;
    void ApplyMovement(engine::Vector3 movement) override;
};

/// For the track, where the chain follows only a fall or a step that gains ground along z.
class ForwardMovementApplier final : public HeadLedMovementApplier {
public:
    using HeadLedMovementApplier::HeadLedMovementApplier;
    void ApplyMovement(engine::Vector3 movement) override;
};

/// For a creature being sucked in: puts the tail at a world position, and the root on the head.
class BackwardMovementApplier final : public IMovementApplier {
public:
    BackwardMovementApplier(engine::GameObject& snake, CreatureModel& model);
    void ApplyMovement(engine::Vector3 newPosition) override;
    bool IsSuction() const override { return true; }

private:
    engine::Ref<engine::GameObject> _snake;
    CreatureModel& _model;
};

/// For a creature being pushed back: moves the tail back by the step, and puts the root on the head. Across, the body
/// moves as one, so that the head keeps its line rather than backing along the body's curve; never over the ground's
/// edge.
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
