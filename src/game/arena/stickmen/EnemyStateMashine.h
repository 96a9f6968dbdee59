#pragma once

#include "engine/math/Math.h"

#include <memory>

namespace game {

class EnemyContainer;
class StickmanEnemy;

class IEnemyState {
public:
    virtual ~IEnemyState() = default;
    virtual void OnEnter() = 0;
    /// Each frame. It may change the state, and then still runs to its end.
    virtual void OnStay() {}
    virtual void OnExit() {}
};

/// What a stickman is doing: walking out of its building or to its place, idling, fleeing or catching its breath.
class EnemyStateMashine {
public:
    /// `enemy` owns the machine.
    explicit EnemyStateMashine(StickmanEnemy& enemy) : _enemy(enemy) {}

    const IEnemyState* CurrentState() const { return _currentState.get(); }
    void ChangeState(std::shared_ptr<IEnemyState> state);
    void Update();

    void Idle();
    void Run();
    void Tired();
    /// Straight out of the building to `point`, and from there to its place.
    void MoveToMediumZone(engine::Vector3 point);
    /// To its place in `container`.
    void MoveToSpawnZone(const EnemyContainer& container);
    /// Takes a place in another container, and walks there.
    void ChangeZone(EnemyContainer& container, int placeIndex);

private:
    StickmanEnemy& _enemy;
    std::shared_ptr<IEnemyState> _currentState;
};

} // namespace game
