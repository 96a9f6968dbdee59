/*
 * Moves a creature through three phases: to the top of the pipe, round it, and off to the exit
 * point. Winding moves and turns a private copy of the main point, and the creature is placed
 * relative to that copy. Each phase sets the next one itself, and completion is raised in the same
 * call that reaches the last.
 */
#include "game/creature/movement/RotationMovement.h"

#include "engine/scene/GameObject.h"
#include "game/config/CreatureMovementConfig.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr float ENTRY_DISTANCE = 0.1f;
constexpr float EXIT_DISTANCE = 0.05f;

/// Under the same parent, so that it goes along with a pipe that falls over.
GameObject& CopyPoint(const GameObject& point)
{
    GameObject& copy = GameObject::Create(point.Name() + "Copy", point.Parent());
    copy.SetLocalPosition(point.LocalPosition());
    copy.SetLocalRotation(point.LocalRotation());
    return copy;
}

} // namespace

// The winding length is measured along z: a main point at 10, an exit at 30 and an offset of 2
// give 18.
RotationMovement::RotationMovement(Vector3 position, GameObject& mainPoint, GameObject& exitPoint, float pipeRadius,
                                   float forwardSpeed, float rotationSpeed, float offset, Vector3 targetPosition)
    : _targetPosition(targetPosition), _mainPoint(CopyPoint(mainPoint)), _exitPoint(exitPoint),
      _entryPoint(mainPoint.Position() + mainPoint.Up() * pipeRadius), _pipeRadius(pipeRadius),
      _forwardSpeed(forwardSpeed), _rotationSpeed(rotationSpeed),
      _length(exitPoint.Position().z - mainPoint.Position().z - offset), _rotationDirection(engine::Sign(position.x))
{}

float RotationMovement::Progress() const
{
    // With no length to wind, progress jumps from 0 to 1 once the winding phase is over, which
    // avoids dividing by zero.
    return _length > 0 ? _currentLength / _length : float(_phase > Phase::Rotation);
}

Vector3 RotationMovement::GetMovementVector(float timeStep, Vector3 /*input*/)
{
    Vector3 movement;
    switch (_phase) {
    case Phase::Entry: movement = Approach(_entryPoint, ENTRY_DISTANCE, timeStep, Phase::Rotation); break;
    case Phase::Rotation: movement = Wind(timeStep); break;
    case Phase::Exit: movement = Approach(_exitPoint->Position(), EXIT_DISTANCE, timeStep, Phase::Done); break;
    case Phase::Done: break;
    }
    if (_phase == Phase::Done)
        OnComplete.Raise();
    return movement;
}

/// Never steps past the point, which a fixed step could miss back and forth for ever.
Vector3 RotationMovement::Approach(Vector3 point, float arrivalDistance, float timeStep, Phase next)
{
    const Vector3 remaining = point - Position;
    if (engine::Length(remaining) <= arrivalDistance)
        _phase = next;
    // The arriving call still moves, so the creature closes the remaining gap as the phase
    // changes. The speed comes from Config, so the movement must have been installed first.
    return engine::ClampLength(remaining, Config->ForwardSpeed * timeStep);
}

Vector3 RotationMovement::Wind(float timeStep)
{
    const float advance = _forwardSpeed * timeStep;
    _currentLength += advance;
    if (_currentLength > _length)
        _phase = Phase::Exit;

    // Being a copy, the axis can be moved and turned without disturbing the level's own main
    // point.
    GameObject& axis = *_mainPoint;
    axis.SetPosition(axis.Position() + axis.Forward() * advance);
    axis.Rotate({0, 0, _rotationDirection * _rotationSpeed * timeStep});
    // The difference from the present position, not an increment along the spiral, so an earlier
    // deviation is corrected in the next step.
    return axis.Position() + axis.Up() * (_pipeRadius + _snakeRadius) - Position;
}

} // namespace game
