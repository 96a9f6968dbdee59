#pragma once

// The five states of a stickman.

#include "engine/tween/Tween.h"
#include "game/arena/stickmen/EnemyStateMashine.h"

namespace game {

class EnemyStateBase : public IEnemyState {
public:
    explicit EnemyStateBase(StickmanEnemy& enemy) : _enemy(enemy) {}

protected:
    engine::Vector3 Position() const;
    /// Whether the player is close enough to `position` to frighten the stickman.
    bool IsPlayerNear(engine::Vector3 position) const;
    bool HasArrived() const;
    void WalkHome() const;

    StickmanEnemy& _enemy;
};

/// Stands on its place and fidgets now and then.
class EnemyStateIdle final : public EnemyStateBase {
public:
    using EnemyStateBase::EnemyStateBase;
    void OnEnter() override;
    void OnStay() override;

private:
    engine::Vector3 _position = Position();
    float _idle2Time = 0;
};

/// Walks out of its building in a straight line, too new to be afraid.
class EnemyStateMoveToSpawnZone final : public EnemyStateBase {
public:
    EnemyStateMoveToSpawnZone(StickmanEnemy& enemy, engine::Vector3 target) : EnemyStateBase(enemy), _targetPos(target)
    {}
    void OnEnter() override;
    void OnExit() override { _walk.Kill(); }

private:
    engine::Vector3 _targetPos;
    engine::Tween _walk;
};

/// Walks to its place over the navigation mesh.
class EnemyStateMoveToZone final : public EnemyStateBase {
public:
    EnemyStateMoveToZone(StickmanEnemy& enemy, engine::Vector3 target) : EnemyStateBase(enemy), _targetPos(target) {}
    void OnEnter() override;
    void OnStay() override;

private:
    engine::Vector3 _targetPos;
};

/// Flees in short dashes for as long as the player keeps close.
class EnemyStateRun final : public EnemyStateBase {
public:
    using EnemyStateBase::EnemyStateBase;
    void OnEnter() override;
    void OnStay() override;

private:
    void Flee();

    float _checkingTime = 0;
    float _coolingTime = 0;
};

/// Catches its breath before it walks home.
class EnemyStateTired final : public EnemyStateBase {
public:
    using EnemyStateBase::EnemyStateBase;
    void OnEnter() override;
    void OnStay() override;

private:
    engine::Vector3 _position = Position();
    float _coolingTime = 0;
};

} // namespace game
