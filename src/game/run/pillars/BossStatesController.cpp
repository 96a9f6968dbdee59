/*
 * Reaches the boss run's model through a chain of events, since each link exists only once the one
 * before it has reported. The spawned player leads to its boss controller, that controller to its
 * model, and the model's states come back here to be played and raised again.
 */
#include "game/run/pillars/BossStatesController.h"

#include "game/hub/ServicesHubBase.h"
#include "game/run/level/CreaturePlayer.h"
#include "game/run/level/PlayerService.h"
#include "game/run/pillars/BossAnimationController.h"
#include "game/run/pillars/BossFinishCreatureModel.h"
#include "game/run/pillars/CreatureBossFinishController.h"

namespace game {

void BossStatesController::OnCreate()
{
    Service<PlayerService>().OnPlayerSpawned.Subscribe(
        this, [this](CreaturePlayer& player, CreatureType) { OnPlayerSpawned_Handler(player); });
    _bossAnimationController = Host().RequireComponent<BossAnimationController>();
}

void BossStatesController::OnDisable()
{
    _subscriptions.Clear();
}

void BossStatesController::SetBossState(BossStateType state)
{
    _bossAnimationController->SetState(state);
}

void BossStatesController::OnPlayerSpawned_Handler(CreaturePlayer& player)
{
    _player = player;
    _subscriptions.Add(
        player.OnBossPreparationComplete.Subscribe(this, &BossStatesController::OnBossPreparationComplete_Handler));
}

void BossStatesController::OnBossPreparationComplete_Handler()
{
    _subscriptions.Clear();
    // With any other kind of controller the reference stays empty, the chain ends here and the
    // boss gets no states from the run.
    _playerController = _player->TryGetCurrentSnakeController<CreatureBossFinishController>();
    if (_playerController)
        _playerController->OnPreparationComplete.Subscribe(this, &BossStatesController::OnPreparationComplete_Handler);
}

void BossStatesController::OnPreparationComplete_Handler()
{
    // The model can be read only now: the controller starts the ride with it just before raising
    // this event.
    if (auto* model = dynamic_cast<BossFinishCreatureModel*>(_playerController->Model()))
        model->OnBossStateChanged.Subscribe(this, &BossStatesController::OnBossStateChanged_Handler);
}

void BossStatesController::OnBossStateChanged_Handler(BossStateType state)
{
    // The animation changes first, so listeners are told of a state that the boss has already been
    // given.
    SetBossState(state);
    OnBossStateChanged.Raise(state);
}

} // namespace game
