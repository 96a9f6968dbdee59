#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/config/BossStateType.h"

namespace game {

class BossAnimationController;
class CreatureBossFinishController;
class CreaturePlayer;

/// Follows the player into the boss run, and passes the states that the run reaches on to the boss's animation and to
/// listeners. Add it before the BossAnimationController of its object: its opening Idle would end the idling.
class BossStatesController : public engine::Component {
public:
    engine::Event<BossStateType> OnBossStateChanged;

    void SetBossState(BossStateType state);

private:
    void OnCreate() override;
    void OnStart() override { SetBossState(BossStateType::Idle); }
    void OnDisable() override;

    void OnPlayerSpawned_Handler(CreaturePlayer& player);
    void OnBossPreparationComplete_Handler();
    void OnPreparationComplete_Handler();
    void OnBossStateChanged_Handler(BossStateType state);

    engine::Ref<BossAnimationController> _bossAnimationController;
    engine::Ref<CreaturePlayer> _player;
    engine::Ref<CreatureBossFinishController> _playerController;
    engine::Subscriptions _subscriptions;
};

} // namespace game
