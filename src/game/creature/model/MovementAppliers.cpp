#include "game/creature/model/MovementAppliers.h"

#include "engine/physics/Physics.h"
#include "game/common/Enums.h"
#include "game/common/Extensions.h"
#include "game/creature/model/CreatureModel.h"

namespace game {

using engine::Vector3;

namespace {

/// How near to the ground's edge a head may be pushed.
constexpr float EDGE_CLEARANCE = 0.4f;
constexpr float GROUND_RAY_HEIGHT = 1;
constexpr float GROUND_RAY_LENGTH = 100;

/// `side` is 1 for the right and -1 for the left.
bool HasGroundBeside(Vector3 head, float side)
{
    const Vector3 origin = head + Vector3(side * EDGE_CLEARANCE, GROUND_RAY_HEIGHT, 0);
    return engine::Physics::Raycast(origin, engine::Vec::Down, GROUND_RAY_LENGTH,
                                    engine::LayerMask::Of(LayerType::Ground))
        .has_value();
}

} // namespace

HeadLedMovementApplier::HeadLedMovementApplier(engine::GameObject& follow, engine::GameObject& snake,
                                               CreatureModel& model)
    : _follow(follow), _snake(snake), _model(model)
{}

void HeadLedMovementApplier::MoveRoot(Vector3 movement)
{
    _snake->SetPosition(_snake->Position() + _snake->TransformDirection(movement));
}

void HeadLedMovementApplier::MoveHeadToRoot()
{
    _model.ApplyMovement(VectorExtensions::SetY(_snake->Position(), _follow->Position().y));
}

void SatelliteForwardMovementApplier::ApplyMovement(Vector3 movement)
{
    MoveRoot(movement);
    MoveHeadToRoot();
}

void ForwardMovementApplier::ApplyMovement(Vector3 movement)
{
    const float previousZ = _snake->Position().z;
    MoveRoot(movement);
    // With the finger lifted, or against a hole's far wall, the head would otherwise drop off its body.
    const bool isFalling = -movement.y > std::abs(movement.x) + std::abs(movement.z);
    if (_snake->Position().z > previousZ || isFalling)
        MoveHeadToRoot();
}

BackwardMovementApplier::BackwardMovementApplier(engine::GameObject& snake, CreatureModel& model)
    : _snake(snake), _model(model)
{}

void BackwardMovementApplier::ApplyMovement(Vector3 newPosition)
{
    _model.ApplyMovement(newPosition);
    _snake->SetPosition(_model.Nodes().front().Position);
}

SmoothBackwardMovementApplier::SmoothBackwardMovementApplier(engine::GameObject& snake, CreatureModel& model)
    : _snake(snake), _model(model)
{}

void SmoothBackwardMovementApplier::ApplyMovement(Vector3 movement)
{
    _model.ApplyMovement(_model.Nodes().back().Position + movement);
    Vector3& head = _model.Nodes().front().Position;
    const float previousX = _snake->Position().x;
    if (!HasGroundBeside(head, engine::Sign(head.x - previousX)))
        head.x = previousX;
    _snake->SetPosition(head);
}

void MovementApplier::ApplyMovement(Vector3 newPosition)
{
    Node& head = _model.Nodes().at(0);
    if (newPosition.z != head.Position.z)
        head.Direction = VectorExtensions::SetY(engine::Normalize(newPosition - head.Position), 0);
    head.Position = newPosition;
}

void ReversedMovementApplier::ApplyMovement(Vector3 newPosition)
{
    Node& tail = _model.Nodes().at(_model.Nodes().size() - 1);
    tail.Direction = engine::Normalize(newPosition - tail.Position);
    tail.Position = newPosition;
}

} // namespace game
