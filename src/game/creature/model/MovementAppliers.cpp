#include "game/creature/model/MovementAppliers.h"

#include "engine/physics/Physics.h"
#include "game/common/Enums.h"
#include "game/common/Extensions.h"
#include "game/creature/model/CreatureModel.h"

namespace game {

using engine::Vector3;

namespace {

constexpr float EDGE_CLEARANCE = 0.4f;
constexpr float GROUND_RAY_LENGTH = 100;

} // namespace

SatelliteForwardMovementApplier::SatelliteForwardMovementApplier(engine::GameObject& follow, engine::GameObject& snake,
                                                                 CreatureModel& model)
    : _follow(follow), _snake(snake), _model(model)
{}

void SatelliteForwardMovementApplier::ApplyMovement(Vector3 movement)
{
    MoveRoot(movement);
    MoveHeadToRoot();
}

void SatelliteForwardMovementApplier::MoveRoot(Vector3 movement)
{
    _snake->SetPosition(_snake->Position() + _snake->TransformDirection(movement));
}

void SatelliteForwardMovementApplier::MoveHeadToRoot()
{
    _model.ApplyMovement(VectorExtensions::SetY(_snake->Position(), _follow->Position().y));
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
    const Vector3 flank = head + Vector3(engine::Sign(head.x - previousX) * EDGE_CLEARANCE, 1, 0);
    if (!engine::Physics::Raycast(flank, engine::Vec::Down, GROUND_RAY_LENGTH,
                                  engine::LayerMask::Of(LayerType::Ground)))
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
