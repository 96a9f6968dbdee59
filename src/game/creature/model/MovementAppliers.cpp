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
    // Drawn back along its body, the head would return to the tail's line, and all that the finger had gained across
    // since the last bounce would be lost. So the body moves across as one, to keep the head on the line that the step
    // asks for, unless that would take some part of it off the road.
    NodeList& nodes = _model.Nodes();
    const float across = _snake->Position().x + movement.x - nodes.front().Position.x;
    const float side = engine::Sign(across);
    const auto outermost =
        std::ranges::max_element(nodes, {}, [side](const Node& node) { return side * node.Position.x; });
    if (across != 0 && HasGroundBeside(outermost->Position + Vector3(across, 0, 0), side))
        for (Node& node : nodes)
            node.Position.x += across;

    _model.ApplyMovement(nodes.back().Position + Vector3(0, movement.y, movement.z));
    Vector3& head = nodes.front().Position;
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
