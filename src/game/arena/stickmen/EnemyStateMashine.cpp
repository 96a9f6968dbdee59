/*
 * Keeps a stickman's behaviour as one state object and swaps it on request. The named requests
 * each build a fresh state and hand it to ChangeState, and Update passes the frame to whichever
 * state is current. States call these same requests from their own frame handler, so a swap can
 * happen in the middle of Update.
 */
#include "game/arena/stickmen/EnemyStateMashine.h"

#include "game/arena/level/EnemyContainer.h"
#include "game/arena/stickmen/EnemyStates.h"
#include "game/arena/stickmen/StickmanEnemy.h"

namespace game {

void EnemyStateMashine::ChangeState(std::shared_ptr<IEnemyState> state)
{
    if (_currentState)
        _currentState->OnExit();
    // _currentState still holds the exited state while OnEnter runs, so OnEnter must not request a
    // change itself: the assignment below would overwrite it.
    state->OnEnter();
    _currentState = std::move(state);
}

void EnemyStateMashine::Update()
{
    // A copy, since the state may replace itself.
    if (const std::shared_ptr<IEnemyState> state = _currentState)
        state->OnStay();
}

void EnemyStateMashine::Idle()
{
    ChangeState(std::make_shared<EnemyStateIdle>(_enemy));
}

void EnemyStateMashine::Run()
{
    ChangeState(std::make_shared<EnemyStateRun>(_enemy));
}

void EnemyStateMashine::Tired()
{
    ChangeState(std::make_shared<EnemyStateTired>(_enemy));
}

void EnemyStateMashine::MoveToMediumZone(engine::Vector3 point)
{
    ChangeState(std::make_shared<EnemyStateMoveToSpawnZone>(_enemy, point));
}

void EnemyStateMashine::MoveToSpawnZone(const EnemyContainer& container)
{
    const SpawnPlace& place = container.SpawnPlaces().at(static_cast<std::size_t>(_enemy.SpawnPlaceIndex()));
    ChangeState(std::make_shared<EnemyStateMoveToZone>(_enemy, place.Position));
}

void EnemyStateMashine::ChangeZone(EnemyContainer& container, int placeIndex)
{
    // Comes first because MoveToSpawnZone looks the place up by the index stored here.
    _enemy.TakePlace(container, placeIndex);
    MoveToSpawnZone(container);
}

} // namespace game
