/*
 * Waits for the boss to reach SqueezedIdle and pays the configured reward after a short delay. The
 * states controller's event starts the payment, which goes through the money particles if a finish
 * screen is showing and straight to the player's data otherwise.
 */
#include "game/run/pillars/BossPlatformController.h"

#include "game/config/GameConfig.h"
#include "game/hub/ICoroutineRunnerService.h"
#include "game/hub/ServicesHubBase.h"
#include "game/player/TinyPlayerData.h"
#include "game/run/level/IFinishScreen.h"
#include "game/run/level/MoneyParticles.h"
#include "game/run/pillars/BossStatesController.h"
#include "game/services/ResourcesService.h"
#include "game/services/screens/ScreenService.h"

namespace game {

void BossPlatformController::OnEnable()
{
    _subscriptions.Add(_wiring.bossStatesController->OnBossStateChanged.Subscribe(
        this, &BossPlatformController::OnBossStateChanged_Handler));
}

void BossPlatformController::OnDisable()
{
    _subscriptions.Clear();
    // The payment runs on the runner service and not on this component, so it has to be stopped by
    // hand. Disabling during the delay cancels the reward.
    _rewardRoutine.Stop();
}

void BossPlatformController::OnBossStateChanged_Handler(BossStateType state)
{
    if (state == BossStateType::SqueezedIdle)
        _rewardRoutine = Service<ICoroutineRunnerService>().StartCoroutine(PayReward());
}

engine::Routine BossPlatformController::PayReward()
{
    co_await engine::Seconds(_wiring.openMouthDelay);
    const int reward = Service<ResourcesService>().GetGameConfig().SecondFinishConfig.BossReward;
    // The cast also gives null for a panel of another kind, which then takes the direct payment.
    if (auto* panel = dynamic_cast<IFinishScreen*>(Service<ScreenService>().CurrentPanel())) {
        _wiring.moneyParticles->Init(reward);
        _wiring.moneyParticles->Activate(panel->MoneyBarRoot());
    } else {
        // There is no money bar for the coins to fly to.
        TinyPlayerData::AddCoins(reward);
    }
}

} // namespace game
