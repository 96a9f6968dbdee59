/*
 * Advances the creature's head by distance along the finish path and drags the other nodes after
 * it. Initialize must come before Simulate, because it caches the speed and the full path length
 * that each step uses. The forward ride ends at that length, and from then on only the shrinking
 * path moves the head.
 */
#include "game/run/pillars/BossFinishCreatureModel.h"

#include "game/config/SecondFinishConfig.h"
#include "game/run/finish_path/FinishCamerasController.h"
#include "game/run/finish_path/FinishPath.h"

namespace game {

BossFinishCreatureModel::BossFinishCreatureModel(ModelArguments arguments)
    : FinishModelBase(arguments.Nodes), _arguments(std::move(arguments))
{}

void BossFinishCreatureModel::Initialize()
{
    Place(_nodes.at(0), *_arguments.FinishPath, 0);
    _baseSpeed = _arguments.ForwardSpeed * _arguments.FinishConfig->ForwardSpeedMultiplier.Evaluate(1);
    _maxPathDistance = _arguments.FinishPath->Length();
    _arguments.CamerasController->Initialize();
    EnableEndCamera();
    ResetBossStates();
}

void BossFinishCreatureModel::EnableEndCamera()
{
    _arguments.CamerasController->EnableEndCamera();
}

void BossFinishCreatureModel::ResetBossStates()
{
    // The flags live in the shared configuration and outlast this model, so without a reset a
    // later run would skip the states already raised.
    for (BossState& state : _arguments.FinishConfig->BossStatesOnPath)
        state.isExecuted = false;
}

void BossFinishCreatureModel::Simulate(float deltaTime)
{
    const FinishPath& path = *_arguments.FinishPath;
    if (_isForwardMove)
        _currentDistance += _baseSpeed * deltaTime;
    // The head keeps its place on the coil while that gets shorter.
    const float headDistance = _isForwardMove ? _currentDistance : _currentDistance * path.GetProportionalLength();
    LayOnPath(path, headDistance);
    PullNodesBehind(headDistance, _arguments.NodeDistance);

    if (_isForwardMove && IsCompleteMovement())
        StartShrinking();
    else
        CheckBossStates();
}

void BossFinishCreatureModel::StartShrinking()
{
    _isForwardMove = false;
    const SecondFinishConfig& config = *_arguments.FinishConfig;
    _arguments.FinishPath->ChangeRadius(config.ReduceRadiusFromInitialState, config.RadiusReductionSpeed,
                                        _arguments.CompleteCallback);
}

void BossFinishCreatureModel::CheckBossStates()
{
    for (BossState& state : _arguments.FinishConfig->BossStatesOnPath) {
        // The percent is a fraction of the full length: 0.5 on a path of 40 is due beyond 20.
        // Distance stays put while the coil shrinks, so states still due are raised then, one a
        // step.
        if (!state.isExecuted && state.PathCompletionPercent * _maxPathDistance < _currentDistance) {
            state.isExecuted = true;
            OnBossStateChanged.Raise(state.BossStateType);
            return;
        }
    }
}

engine::Vector3 BossFinishCreatureModel::GetHeadUpVector() const
{
    // The operand order matters: forward (0,0,1) crossed with right (1,0,0) gives (0,1,0), and
    // swapping them would point the head down.
    return engine::Normalize(engine::Cross(_nodes.at(0).Direction, _arguments.Snake->Right()));
}

} // namespace game
