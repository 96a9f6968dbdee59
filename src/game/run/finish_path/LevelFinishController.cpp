/*
 * Runs a finish from the hand-over of the creature to the event that ends the level.
 * StartFinishMechanics gives the creature three callbacks: one marks a newly reached multiplier,
 * one readies the chest on the last platform, and one starts the ending. The ending is a
 * coroutine: PlainEnd raises the finished event after a delay, while ChestSequence leaves that to
 * EndChestSequence, once the rewards are done.
 */
#include "game/run/finish_path/LevelFinishController.h"

#include "game/common/CollisionHandler.h"
#include "game/common/Constants.h"
#include "game/hub/ServicesHubBase.h"
#include "game/run/balloons/AnzuBalloonWaypoint.h"
#include "game/run/finish_path/FinishChestController.h"
#include "game/run/finish_path/FinishCompleteFXController.h"
#include "game/run/level/CreaturePlayer.h"
#include "game/run/level/CustomizableElement.h"
#include "game/run/level/IFinishScreen.h"
#include "game/services/AdsService.h"
#include "game/services/VibrationService.h"
#include "game/services/screens/ScreenService.h"
#include "game/services/screens/UICoinDataView.h"

namespace game {

namespace {
/// From the creature's rest at the chest to the rewards.
constexpr float CHEST_PAUSE_SECONDS = 0.5f;
} // namespace

// The base is built first, so finishHandler is read before the wiring is moved from.
LevelFinishController::LevelFinishController(Wiring wiring)
    : LevelFinishControllerBase(wiring.finishHandler), _wiring(std::move(wiring))
{}

void LevelFinishController::OnEnable()
{
    OnFirstEntry(*_wiring.finishLineFXTrigger, [this] { _wiring.finishLineFX->SetActive(true); });
    LevelFinishControllerBase::OnEnable();
}

void LevelFinishController::OnStart()
{
    _vibrationService = Service<VibrationService>();
    _screenService = Service<ScreenService>();
    _adsService = Service<AdsService>();
}

void LevelFinishController::StartFinishMechanics(CreaturePlayer& creaturePlayer)
{
    creaturePlayer.SetFinishState(*_wiring.finishPath, *_wiring.camerasController,
                                  engine::Bind(this, &LevelFinishController::OnFinishCompleted),
                                  engine::Bind(this, &LevelFinishController::OnFinishMultiplierChanged),
                                  engine::Bind(this, &LevelFinishController::OnPlayerInLastPlatformCallback));
}

void LevelFinishController::DisableFinishBalloons()
{
    for (AnzuBalloonWaypoint* waypoint : _wiring.anzuBalloonWaypoints)
        waypoint->TryForceDisableBalloon();
}

void LevelFinishController::ResetFinishBalloons()
{
    for (AnzuBalloonWaypoint* waypoint : _wiring.anzuBalloonWaypoints)
        waypoint->TryForceResetBalloon();
}

// Multiplier 3 gives stage 2: cylinder, effect and balloon 2 come on, and balloon 1 goes off.
// Multiplier 1 has no balloon before it. A stage outside a list makes at() throw, and since the
// balloon list has passed that test at the higher stage, the plain index below it is in range.
void LevelFinishController::OnFinishMultiplierChanged(int multiplier)
{
    SetFinishMultiplier(multiplier);
    const int stage = multiplier - 1;
    _wiring.finishCylinders.at(stage)->SetState(true);
    _wiring.multilpiersFX.at(stage)->SetActive(true);
    _vibrationService->Vibrate(VibrationPlaceType::FinishColumns);
    _wiring.anzuBalloonWaypoints.at(stage)->TryActivateBalloon(*this);
    if (stage > 0)
        _wiring.anzuBalloonWaypoints[stage - 1]->TryDeactivateBalloon();
}

void LevelFinishController::OnPlayerInLastPlatformCallback()
{
    if (const auto counter = UICoinDataView::Instance())
        counter->Show();
    _wiring.chestController->Activate();
}

void LevelFinishController::OnFinishCompleted(bool hasChest)
{
    StartCoroutine(hasChest ? ChestSequence() : PlainEnd());
    // The multiplier must be at least 1 by now; 0 would give an index that at() rejects.
    _wiring.anzuBalloonWaypoints.at(FinishMultiplier() - 1)->TrySetBalloonOnFinishFollowCamera();
}

engine::Routine LevelFinishController::ChestSequence()
{
    // Locked before the pause, so the flag covers the wait as well as the rewards.
    SetLockAppOpenInter(true);
    co_await engine::Seconds(CHEST_PAUSE_SECONDS);
    OfferChestRewards();
    // The rewards finish the level when they are taken.
    EnableCompleteFX();
    co_await engine::Seconds(_wiring.lastParticlasDelay);
}

void LevelFinishController::OfferChestRewards()
{
    _screenService->ShowPanelByType(UIPanelType::GAMEPLAY_PANEL, PreviousPanel::Hide);
    const engine::Ref<IFinishScreen> panel = dynamic_cast<IFinishScreen*>(_screenService->CurrentPanel());
    // A panel that is not an IFinishScreen has no slots to show, so the level finishes without
    // them and the lock is still released.
    if (!panel) {
        EndChestSequence();
        return;
    }

    const engine::Action showSlots = engine::Bind(this, [this, panel] {
        // The interstitial is called with a warning panel and PreviousPanel::Hide, so the gameplay
        // panel is brought back before its slots appear.
        _screenService->ShowPanelByType(UIPanelType::GAMEPLAY_PANEL, PreviousPanel::Hide);
        panel->ShowSlots(engine::Bind(this, &LevelFinishController::EndChestSequence));
    });
    if (_adsService->IsCanShowInterstitial(Constants::Placements::Inter::COMPLETE_CHEST))
        _adsService->ShowInterstitial(Constants::Placements::Inter::COMPLETE_CHEST, WarningPanelType::TimerPanel,
                                      showSlots, PreviousPanel::Hide);
    else
        showSlots();
}

void LevelFinishController::EndChestSequence()
{
    // Released before the event, so its subscribers already find the flag cleared.
    SetLockAppOpenInter(false);
    RaiseOnPlayerFinishedEvent();
}

void LevelFinishController::SetLockAppOpenInter(bool isLocked) const
{
    // The flag is optional; without one the sequence runs the same.
    if (_wiring.lockAppOpenInter)
        *_wiring.lockAppOpenInter = isLocked;
}

engine::Routine LevelFinishController::PlainEnd()
{
    EnableCompleteFX();
    co_await engine::Seconds(_wiring.lastParticlasDelay);
    RaiseOnPlayerFinishedEvent();
}

void LevelFinishController::EnableCompleteFX()
{
    // With a maxMultiplier of 5, multiplier 3 takes fxPoints[2] and multiplier 5 the last entry,
    // however long the list is.
    const bool isHighest = FinishMultiplier() == _wiring.maxMultiplier;
    _wiring.completeFX->ActivateOn(
        *(isHighest ? _wiring.fxPoints.back() : _wiring.fxPoints.at(FinishMultiplier() - 1)));
}

} // namespace game
