/*
 * Directs the pillars finish from the finish line to the event that ends the level. The player's
 * run reports back through two callbacks: hitting an obstacle updates the effects and the mark,
 * and completing the run leads to the ad, the upgrades and the end. Reaching the boss takes a
 * detour through a mini-game in slow motion and then a boss run, which reports to the same
 * completion handler. Most steps look up the run controller or the gameplay panel anew, because
 * either can be null by the time a callback arrives.
 */
#include "game/run/pillars/LevelFinishWithPillarsController.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/tween/Tween.h"
#include "game/common/CollisionHandler.h"
#include "game/common/Constants.h"
#include "game/config/GameConfig.h"
#include "game/creature/CreatureLevel.h"
#include "game/creature/model/CreatureModel.h"
#include "game/creature/view/CreatureHead.h"
#include "game/creature/view/CreatureView.h"
#include "game/hub/ServicesHubBase.h"
#include "game/player/TinyPlayerData.h"
#include "game/run/finish_path/FinishCamerasController.h"
#include "game/run/level/CameraService.h"
#include "game/run/level/CreaturePlayer.h"
#include "game/run/level/IFinishScreen.h"
#include "game/run/pillars/BossAnimationController.h"
#include "game/run/pillars/BossPlatformController.h"
#include "game/run/pillars/CreatureFinishWithPillarsController.h"
#include "game/run/pillars/FinishWithPillarsGenerator.h"
#include "game/run/pillars/HighScoreMarkController.h"
#include "game/run/pillars/PillarController.h"
#include "game/run/pillars/SegmentController.h"
#include "game/services/AdsService.h"
#include "game/services/ResourcesService.h"
#include "game/services/TimeService.h"
#include "game/services/Vfx.h"
#include "game/services/VfxService.h"
#include "game/services/screens/ScreenService.h"
#include "sdk/analytics/appmetrica/AppMetricaAnalyticsService.h"
#include "sdk/core/Halvoren.h"

namespace game {

LevelFinishWithPillarsController::LevelFinishWithPillarsController(Wiring wiring)
    : LevelFinishControllerBase(wiring.finishHandler), _wiring(std::move(wiring))
{}

void LevelFinishWithPillarsController::Generate()
{
    _wiring.generator->Generate();
}

void LevelFinishWithPillarsController::ResetHighScore()
{
    TinyPlayerData::SetLastFinishPillarIndex(0);
}

void LevelFinishWithPillarsController::IncreaseAdditionalHealthPointsMultiplier()
{
    TinyPlayerData::SetFinishCompleteCounter(TinyPlayerData::FinishCompleteCounter() + 1);
}

int LevelFinishWithPillarsController::GetLastUnbrokenBrokenPillarIndex() const
{
    const auto& rows = _wiring.generator->SegmentControllers();
    int index = 0;
    // Stops at the first unbroken row, but never moves past the last: with rows 0 to 2 of 10
    // broken it gives 3, and with all broken it gives 9. With no rows it gives 0, which is then
    // not a valid index.
    while (index + 1 < std::ssize(rows) && rows[index]->IsBroken())
        ++index;
    return index;
}

void LevelFinishWithPillarsController::OnCreate()
{
    _screenService = Service<ScreenService>();
    _timeService = Service<ITimeService>();
    _cameraService = Service<CameraService>();
    _vfxService = Service<VfxService>();
    _adsService = Service<AdsService>();
    _config = std::make_shared<SecondFinishConfig>(Service<ResourcesService>().GetGameConfig().SecondFinishConfig);

    _wiring.generator->Initialize(*_config);
    _bossPlatform = _wiring.generator->GetBossPlatformController();
    // Uses the index saved by an earlier run. The generator must have its rows by now, since the
    // mark is attached to one of them.
    PlaceHighScoreMark(TinyPlayerData::LastFinishPillarIndex());
    _wiring.camerasController->AddEndCamera(_bossPlatform->EndCamera().Host());
}

void LevelFinishWithPillarsController::OnEnable()
{
    LevelFinishControllerBase::OnEnable();
    OnFirstEntry(_bossPlatform->BossTrigger(), [this] { EnterBoss(); });
    OnFirstEntry(_bossPlatform->BossAngryTrigger(),
                 [this] { _bossPlatform->BossAnimator().SetState(BossStateType::Angry); });
    OnFirstEntry(*_wiring.finishLineFxTrigger, [this] { _wiring.finishLineFxRoot->SetActive(true); });
    OnFirstEntry(*_wiring.startFinishCameraTrigger,
                 [this] { ApplyCameraSettings(SecondFinishStateType::EnterFinish); });

    const auto& rows = _wiring.generator->SegmentControllers();
    // The last row's pillars are in both subscription sets, so one of them falling emits money and
    // also ends the throwing. There has to be at least one row for back().
    for (PillarController* pillar : rows.back()->Pillars())
        _lastRowSubscriptions.Add(pillar->OnPillarDestroyed.Subscribe(
            this, &LevelFinishWithPillarsController::OnLastPillarDestroyed_Handler));
    for (const SegmentController* row : rows)
        for (PillarController* pillar : row->Pillars())
            _pillarSubscriptions.Add(pillar->OnPillarDestroyed.Subscribe(
                this, &LevelFinishWithPillarsController::OnPillarDestroyed_Handler));
}

void LevelFinishWithPillarsController::OnDisable()
{
    LevelFinishControllerBase::OnDisable();
    _pillarSubscriptions.Clear();
    _lastRowSubscriptions.Clear();
    // Otherwise a pending delay could still offer upgrades or end the level after this controller
    // is disabled.
    _endDelay.Kill();
}

void LevelFinishWithPillarsController::FinishEnter_Handler(engine::Collider& other)
{
    LevelFinishControllerBase::FinishEnter_Handler(other);
    if (!IsPlayer(other))
        return;
    // Remembered here because the bar is switched off much later, when GamePlayPanel() may give
    // null or a different panel.
    _moneyBarPanel = GamePlayPanel();
    SetMoneyBarActive(true);
}

void LevelFinishWithPillarsController::StartFinishMechanics(CreaturePlayer& creaturePlayer)
{
    creaturePlayer.SetPillarsFinishState(
        engine::Bind(this, &LevelFinishWithPillarsController::OnFinishMechanicCompleted_Handler),
        engine::Bind(this, &LevelFinishWithPillarsController::OnObstacleCollided_Handler));
}

void LevelFinishWithPillarsController::PlaceHighScoreMark(int index)
{
    // Index 0 gets no mark, as it is also the value that a reset stores. With 10 rows, 1 to 9 are
    // accepted.
    if (index > 0 && index < _wiring.generator->FinishSegmentsCount())
        _highScoreMarkController =
            _wiring.generator->SegmentControllers()[index]->SetHighScoreMark(_wiring.highScoreMarkPrefab);
}

void LevelFinishWithPillarsController::ApplyCameraSettings(SecondFinishStateType state)
{
    if (const CreatureFinishWithPillarsController* controller = RunController())
        _cameraService->OverrideSettings(_config->GetCamerasConfigByType(state),
                                         controller->Level().CurrentSnakeLevel());
}

void LevelFinishWithPillarsController::OnPillarDestroyed_Handler()
{
    if (CreatureFinishWithPillarsController* controller = RunController())
        controller->EmitMoneyParticles();
}

void LevelFinishWithPillarsController::OnLastPillarDestroyed_Handler()
{
    // One fallen pillar is enough to open the way, so the rest of the row must not trigger this
    // again.
    _lastRowSubscriptions.Clear();
    if (CreatureFinishWithPillarsController* controller = RunController()) {
        controller->BlockSpeedIncreasing();
        controller->StopThrowMechanic();
    }
}

void LevelFinishWithPillarsController::OnObstacleCollided_Handler()
{
    const int index = GetLastUnbrokenBrokenPillarIndex();
    const SegmentController& row = *_wiring.generator->SegmentControllers()[index];
    for (engine::GameObject* root : row.EffectRoots())
        _vfxService->SpawnEffectToPosition(Constants::Effects::FINISH_CONFETTI, root->Position(), root).Play();

    // The saved index is still that of the earlier run, as it is overwritten only on completion.
    // With 3 saved, stopping at row 5 moves the mark there, while stopping at 3 or 2 leaves it.
    // Saving before this check would make the two equal and the mark would never move.
    if (TinyPlayerData::LastFinishPillarIndex() >= index)
        return;
    // A mark exists if the saved index was valid at creation; otherwise the first one is made at
    // this row.
    if (_highScoreMarkController)
        _highScoreMarkController->MoveToAnotherSegment(row.HighScoreMarkRoot().Position());
    else
        PlaceHighScoreMark(index);
}

void LevelFinishWithPillarsController::EnterBoss()
{
    // Counted on reaching the boss, whatever happens afterwards. The rows of this run keep their
    // hit points, because the generator reads the counter only in Initialize.
    IncreaseAdditionalHealthPointsMultiplier();
    ApplyCameraSettings(SecondFinishStateType::EnterBoss);
    _bossPlatform->BossAnimator().SetState(BossStateType::Scared);

    IFinishScreen* panel = GamePlayPanel();
    // Slow motion is entered only if there is a panel to show the mini-game, whose callback then
    // carries the flow on.
    if (panel) {
        _timeService->SetSlowMotion();
        panel->ShowSecondFinishMiniGame(
            engine::Bind(this, &LevelFinishWithPillarsController::OnMiniGameCompleted_Handler));
    }
    // Throwing stops before the fallback below can move the player on to the boss run.
    if (CreatureFinishWithPillarsController* controller = RunController())
        controller->StopThrowMechanic();
    // With no panel to play the mini-game on, the boss run starts without its bonus.
    if (!panel)
        OnMiniGameCompleted_Handler();

    if (auto* analytics = sdk::Halvoren::GetServiceLocator().Resolve<sdk::AppMetricaAnalyticsService>())
        analytics->SendEvent(Constants::AnalyticsEvents::MONSTER_ACHIEVED);
}

void LevelFinishWithPillarsController::OnMiniGameCompleted_Handler()
{
    const CreatureFinishWithPillarsController* controller = RunController();
    if (!controller)
        return;
    const engine::Vector3 aboveHead = controller->View().Head().UpwardEffectRoot().Position();
    _vfxService->SpawnEffectToPosition(Constants::Effects::GET_HAT, aboveHead).Play();
    // The boss run is passed as the callback of the return to normal speed, not started directly.
    _timeService->SetDefaultTimeScale(ITimeService::CONFIGURED_RATE,
                                      engine::Bind(this, &LevelFinishWithPillarsController::StartBossRun));
}

void LevelFinishWithPillarsController::StartBossRun()
{
    // The nodes are added before the player is given its boss state, because RunController() finds
    // the pillars controller only while that one drives the player.
    RunController()->Model().ForceAddNodes(true);
    _player->SetBossFinishState(
        _bossPlatform->BossFinishPath(),
        engine::Bind(this, &LevelFinishWithPillarsController::OnFinishMechanicCompleted_Handler),
        *_wiring.camerasController);
}

void LevelFinishWithPillarsController::OnFinishMechanicCompleted_Handler(bool isFullyCompleted)
{
    // Beating the boss clears the saved row, so the next run starts without a mark, and it goes to
    // the end after a delay with neither an ad nor upgrades.
    if (isFullyCompleted) {
        ResetHighScore();
        _endDelay = engine::Tween::DelayedCall(this, _config->DelayAfterBossDefeated, [this] { EndFinishCallback(); });
        return;
    }

    // Stored even if it is lower than before: this is the row of the latest run, not the best one.
    TinyPlayerData::SetLastFinishPillarIndex(GetLastUnbrokenBrokenPillarIndex());
    // Without an ad, a short delay separates the hit from the upgrade offer; with one, the offer
    // waits for the ad's callback instead.
    if (!_adsService->IsCanShowInterstitial(Constants::AdsPlacement::COMPLETE_LEVEL)) {
        _endDelay = engine::Tween::DelayedCall(this, _config->DelayAfterHittingPillar, [this] { OfferUpgrades(); });
        return;
    }
    const engine::Action afterAd = engine::Bind(this, [this] {
        // OfferUpgrades looks at the current panel only, so the gameplay panel has to be back
        // first or the offer would be skipped.
        _screenService->ShowPanelByType(UIPanelType::GAMEPLAY_PANEL, PreviousPanel::Hide);
        OfferUpgrades();
    });
    _adsService->ShowInterstitial(Constants::AdsPlacement::COMPLETE_LEVEL, WarningPanelType::TimerPanel, afterAd,
                                  PreviousPanel::Hide);
}

void LevelFinishWithPillarsController::OfferUpgrades()
{
    // The level must end on both paths: through the panel's callback once the offer is done, or at
    // once when there is no such panel.
    if (IFinishScreen* panel = GamePlayPanel())
        panel->ShowProjectileUpgrades(engine::Bind(this, &LevelFinishWithPillarsController::EndFinishCallback));
    else
        EndFinishCallback();
}

void LevelFinishWithPillarsController::EndFinishCallback()
{
    // Hides the bar through the remembered panel before listeners hear that the finish is over.
    SetMoneyBarActive(false);
    RaiseOnPlayerFinishedEvent();
}

void LevelFinishWithPillarsController::SetMoneyBarActive(bool isActive)
{
    if (_moneyBarPanel)
        _moneyBarPanel->SetMoneyBarActive(isActive);
}

CreatureFinishWithPillarsController* LevelFinishWithPillarsController::RunController() const
{
    // Also null before a player is set, which is why the handlers test the result before using it.
    return _player ? _player->TryGetCurrentSnakeController<CreatureFinishWithPillarsController>() : nullptr;
}

IFinishScreen* LevelFinishWithPillarsController::GamePlayPanel() const
{
    return dynamic_cast<IFinishScreen*>(_screenService->CurrentPanel());
}

} // namespace game
