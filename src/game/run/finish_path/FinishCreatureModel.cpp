/*
 * Moves a creature's nodes along the finish path, one frame at a time. Initialize works out how
 * far the head can go and whether that is the end of the path. Simulate then advances the head
 * with the body behind it, and at the limit either completes the ride or turns back and slides
 * until the reach is covered. On the way forward it reports new stages to the cameras and the
 * callbacks.
 */
#include "game/run/finish_path/FinishCreatureModel.h"

#include "game/config/CreatureConfig.h"
#include "game/config/CreatureMovementConfig.h"
#include "game/config/FinishConfig.h"
#include "game/creature/model/UpVectorResolvers.h"
#include "game/run/finish_path/FinishCamerasController.h"
#include "game/run/finish_path/FinishPath.h"

#include <limits>

namespace game {

FinishCreatureModel::FinishCreatureModel(ModelArguments arguments)
    : FinishModelBase(arguments.Nodes), _arguments(std::move(arguments))
{}

FinishCreatureModel::~FinishCreatureModel() = default;

void FinishCreatureModel::Initialize()
{
    const FinishPath& path = *_arguments.FinishPath;
    Place(_nodes.at(0), path, 0);

    _maxPathDistance = path.GetMaxDistance(Reach(), _arguments.FinishConfig->DistanceOffsetToCylinder);
    _isMoveToEnd = engine::Approximately(_maxPathDistance, path.Length());
    // Snapped to the exact length, so a rounding difference cannot put the limit beyond the end.
    if (_isMoveToEnd)
        _maxPathDistance = path.Length();
    _baseSpeed = _arguments.MovementConfig->ForwardSpeed * _arguments.FinishConfig->GetForwardSpeedMultiplier(1);

    if (_arguments.CreatureConfig->Head.ShouldUseOldUpVectorResolver)
        _upVectorResolver = std::make_unique<DefaultNodeUpVectorResolver>();
    else
        _upVectorResolver = std::make_unique<NodesPathUpVectorResolver>(path.TargetPathCheckPoints(),
                                                                        _arguments.CreatureConfig, AxisType::Y);

    _arguments.CamerasController->Initialize();
    // The first multiplier is reported here, because CheckPathElement starts with the second.
    _arguments.FinishMultiplierCallback(1);
}

void FinishCreatureModel::Simulate(float deltaTime)
{
    const float step = GetCurrentSpeed() * deltaTime;
    FadeBulges(deltaTime);
    if (_isForwardMove)
        MoveForward(step);
    else
        MoveBackward(step);

    if (IsCompleteMovement()) {
        _arguments.CompleteCallback(_isMoveToEnd);
        // Leaves at once, so that no stage is reported after completion.
        return;
    }
    if (_isForwardMove && _currentDistance >= _maxPathDistance)
        TurnBack();
    CheckPathElement();
}

float FinishCreatureModel::Reach() const
{
    // A body of 10 that keeps 2 on the cylinder reaches 8. The slide back ends after this same
    // length.
    return _arguments.OriginalLength - _arguments.FinishConfig->TailLengthOnCylinder;
}

float FinishCreatureModel::GetCurrentSpeed() const
{
    const FinishConfig& config = *_arguments.FinishConfig;
    // A ride to the end has no turning point and so never brakes; it just changes to the chest
    // speed on the last element.
    if (_isMoveToEnd)
        return _arguments.FinishPath->IsInLastElement(_currentDistance) ? config.ChestForwardSpeed : _baseSpeed;

    // In lengths of the stretch over which the creature brakes and sets off again.
    const float remaining = (_maxPathDistance - _currentDistance) / config.ReverseSpeedDistance;
    if (_isForwardMove && remaining > 1)
        return _baseSpeed;
    const float fullSpeed = _isForwardMove ? _baseSpeed : config.ReverseMovementSpeed;
    // With a stretch of 4 and 1 left to go, the multiplier is looked up at 0.75, and at the
    // turning point at 1. On the way back the lookup falls from 1 to 0 and stays there.
    return fullSpeed * config.GetReverseSpeedMultiplier(1 - engine::Clamp01(remaining));
}

void FinishCreatureModel::FadeBulges(float deltaTime)
{
    const float fade = _arguments.MovementConfig->NormalizeFinishEffectsSpeed * deltaTime;
    for (Node& node : _nodes)
        if (node.EffectNodeScale > 1)
            node.EffectNodeScale = std::max(node.EffectNodeScale - fade, 1.0f);
}

void FinishCreatureModel::MoveForward(float step)
{
    _currentDistance += step;
    LayOnPath(*_arguments.FinishPath, _currentDistance);
    // The last argument is the node's own distance along the path. With the head at 3, a node 5
    // behind gives -2: it has not reached the path yet.
    for (Node& node : _nodes)
        node.UpVector =
            _upVectorResolver->GetUpVector(node.Position, node.UpVector, step, _currentDistance - node.NodeLength);
    PullNodesBehind(_currentDistance, _arguments.CreatureConfig->General.NodeDistance);
}

void FinishCreatureModel::MoveBackward(float step)
{
    // Tells the resolver that there is no distance to go by. Zero or a negative number would not
    // do, as both can occur as distances when moving forward.
    constexpr float SLIDING_BACK = std::numeric_limits<float>::quiet_NaN();
    _currentDistance -= step;
    _backwardMoveDistance += step;
    for (Node& node : _nodes) {
        // The head is placed at the current distance whatever its NodeLength holds.
        const float behindHead = &node == &_nodes.front() ? 0 : node.NodeLength;
        Place(node, *_arguments.FinishPath, _currentDistance - behindHead);
        node.UpVector = _upVectorResolver->GetUpVector(node.Position, node.UpVector, step, SLIDING_BACK);
    }
}

bool FinishCreatureModel::IsCompleteMovement() const
{
    return _isForwardMove ? _isMoveToEnd && _currentDistance >= _maxPathDistance : _backwardMoveDistance >= Reach();
}

void FinishCreatureModel::TurnBack()
{
    _isForwardMove = false;
    _arguments.CamerasController->EnableEndCamera();
    _arguments.FinishPath->ClampElements(_currentDistance);
}

/// Every second piece is a cylinder's helix, or the last platform.
void FinishCreatureModel::CheckPathElement()
{
    const int index = _arguments.FinishPath->GetElementIndexAtDistance(_currentDistance);
    // From 0 the next report comes at index 2 with multiplier 2, then at 4 with 3. Sliding back
    // only lowers the index, so nothing is reported then.
    if (index != _currentPathElementIndex + 2)
        return;
    _currentPathElementIndex = index;
    _arguments.CamerasController->SetNext();
    if (_arguments.FinishPath->IsInLastElement(_currentDistance))
        _arguments.OnLastPlatformCallback();
    else
        _arguments.FinishMultiplierCallback(index / 2 + 1);
}

} // namespace game
