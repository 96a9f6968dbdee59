/*
 * Implements what a stickman does in each state, on top of shared checks for a near player and for
 * the end of a walk. Each state sets its animation on entry, then counts timers down or polls
 * those checks every frame and asks the state machine for the next state. Fleeing leads to
 * tiredness or the walk home, tiredness to the walk home or a new flight, and arrival at the place
 * to idling.
 */
#include "game/arena/stickmen/EnemyStates.h"

#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/arena/creature/CrusherCreaturePlayer.h"
#include "game/arena/stickmen/StickmanEnemy.h"
#include "game/config/CrusherCreatureMovementConfig.h"

namespace game {

using engine::Time;
using engine::Vector3;

Vector3 EnemyStateBase::Position() const
{
    return _enemy.Host().Position();
}

bool EnemyStateBase::IsPlayerNear(Vector3 position) const
{
    // Strictly less, so a player exactly at MinDistance does not frighten it.
    return engine::Distance(_enemy.Player()->Host().Position(), position) < _enemy.MinDistance();
}

bool EnemyStateBase::HasArrived() const
{
    return _enemy.Agent().RemainingDistance() <= _enemy.Agent().StoppingDistance();
}

void EnemyStateBase::WalkHome() const
{
    _enemy.StateMachine().MoveToSpawnZone(*_enemy.SpawnZone());
}

void EnemyStateIdle::OnEnter()
{
    _idle2Time = engine::Random().Range(3.0f, 20.0f);
    _enemy.SetAnimatorState(StickManAnimationState::Idle);
}

void EnemyStateIdle::OnStay()
{
    _idle2Time -= Time::DeltaTime();
    // The first fidget comes 3 to 20 seconds after entry and later ones 7 to 24 seconds apart; the
    // random spans keep a crowd from moving in step.
    if (_idle2Time < 0) {
        _enemy.SetAnimatorState(StickManAnimationState::Idle2);
        _idle2Time = engine::Random().Range(7.0f, 24.0f);
    }
    if (IsPlayerNear(_position))
        _enemy.StateMachine().Run();
}

void EnemyStateMoveToSpawnZone::OnEnter()
{
    if (!_enemy.IsEnabled())
        return;
    _enemy.SetAnimatorState(StickManAnimationState::Run);
    // Gives the tween the agent's pace: 6 units at speed 3 take 2 seconds.
    const float duration = engine::Distance(Position(), _targetPos) / _enemy.Agent().Speed();
    // The link ends the walk of one that is eaten on the way, which has no place to go to any more.
    _walk = engine::Tween::Move(_enemy.Host(), _targetPos, duration)
                .SetEase(engine::Ease::Linear)
                .SetLink(_enemy.Host(), engine::Link::KillOnDisable)
                .OnComplete(_enemy, [&enemy = _enemy] { enemy.StateMachine().MoveToSpawnZone(*enemy.SpawnZone()); });
}

void EnemyStateMoveToZone::OnEnter()
{
    _enemy.SetAnimatorState(StickManAnimationState::Run);
    _enemy.Agent().SetDestination(_targetPos);
}

void EnemyStateMoveToZone::OnStay()
{
    // Both checks can pass in one frame. Run then replaces the Idle just entered, so fear wins
    // over arrival.
    if (HasArrived())
        _enemy.StateMachine().Idle();
    if (IsPlayerNear(Position()))
        _enemy.StateMachine().Run();
}

void EnemyStateRun::OnEnter()
{
    _enemy.SetAnimatorState(StickManAnimationState::PanicRun);
    _checkingTime = _enemy.MovementConfig().EnemyCheckingDelay;
    Flee();
}

void EnemyStateRun::OnStay()
{
    _coolingTime -= Time::DeltaTime();
    _checkingTime -= Time::DeltaTime();
    // The distance is tested once per EnemyCheckingDelay, not each frame, so a dash keeps its
    // direction between tests.
    if (_checkingTime < 0) {
        if (IsPlayerNear(Position()))
            Flee();
        _checkingTime = _enemy.MovementConfig().EnemyCheckingDelay;
    }
    if (_coolingTime < 0)
        WalkHome();
    if (HasArrived()) {
        if (IsPlayerNear(Position()))
            Flee();
        else
            _enemy.StateMachine().Tired();
        _checkingTime = _enemy.MovementConfig().EnemyCheckingDelay;
    }
}

void EnemyStateRun::Flee()
{
    const CrusherCreatureMovementConfig& config = _enemy.MovementConfig();
    // Every dash restarts the cooling time, so the walk home begins only after that long without a
    // new one.
    _coolingTime = config.EnemyCoolingDelay;
    const Vector3 away = engine::Normalize(Position() - _enemy.Player()->Host().Position());
    // The target lies straight away from the player. With the player at the origin, the stickman
    // at (3, 0, 4) and a run distance of 10, the direction is (0.6, 0, 0.8) and the target (9, 0,
    // 12).
    _enemy.Agent().SetDestination(Position() + away * config.EnemyPanicRunDistance);
}

void EnemyStateTired::OnEnter()
{
    _enemy.SetAnimatorState(StickManAnimationState::Tired);
    _coolingTime = _enemy.MovementConfig().EnemyCoolingDelay;
}

void EnemyStateTired::OnStay()
{
    if (IsPlayerNear(_position))
        _enemy.StateMachine().Run();
    _coolingTime -= Time::DeltaTime();
    if (_coolingTime < 0)
        WalkHome();
}

} // namespace game
