#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "game/run/level/LevelFinishControllerBase.h"

namespace game {

class AdsService;
class BossPlatformController;
class CameraService;
class CreatureFinishWithPillarsController;
class FinishCamerasController;
class FinishWithPillarsGenerator;
class HighScoreMarkController;
class IFinishScreen;
class ITimeService;
class ScreenService;
class VfxService;
struct SecondFinishConfig;
enum class SecondFinishStateType;

/// The finish in which the creature spends its levels on throwing at rows of pillars. It ends at the first pillar that
/// it runs into, or with the boss behind the last row, and either way it is a win.
class LevelFinishWithPillarsController : public LevelFinishControllerBase {
public:
    struct Wiring {
        engine::Ref<CollisionHandler> finishHandler;
        engine::Ref<FinishWithPillarsGenerator> generator;
        engine::Template highScoreMarkPrefab;
        engine::Ref<CollisionHandler> startFinishCameraTrigger; ///< Past the finish line.
        engine::Ref<FinishCamerasController> camerasController;
        engine::Ref<CollisionHandler> finishLineFxTrigger;
        engine::Ref<engine::GameObject> finishLineFxRoot;
    };
    explicit LevelFinishWithPillarsController(Wiring wiring);

    void StartFinishMechanics(CreaturePlayer& creaturePlayer) override;
    /// For authoring.
    void Generate();
    static void ResetHighScore();
    static void IncreaseAdditionalHealthPointsMultiplier();
    /// The row where the run stops: the first one without a gap, or else the last.
    int GetLastUnbrokenBrokenPillarIndex() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void FinishEnter_Handler(engine::Collider& other) override;
    void OnPillarDestroyed_Handler();
    void OnLastPillarDestroyed_Handler();
    void OnObstacleCollided_Handler();
    void OnMiniGameCompleted_Handler();
    void OnFinishMechanicCompleted_Handler(bool isFullyCompleted);

    void PlaceHighScoreMark(int index);
    void ApplyCameraSettings(SecondFinishStateType state);
    void EnterBoss();
    void StartBossRun();
    void OfferUpgrades();
    void EndFinishCallback();
    void SetMoneyBarActive(bool isActive);

    /// Null while another controller drives the player.
    CreatureFinishWithPillarsController* RunController() const;
    /// Null while another panel is current.
    IFinishScreen* GamePlayPanel() const;

    Wiring _wiring;
    engine::Ref<BossPlatformController> _bossPlatform;
    std::shared_ptr<const SecondFinishConfig> _config;
    engine::Ref<ScreenService> _screenService;
    engine::Ref<ITimeService> _timeService;
    engine::Ref<CameraService> _cameraService;
    engine::Ref<VfxService> _vfxService;
    engine::Ref<AdsService> _adsService;
    engine::Ref<HighScoreMarkController> _highScoreMarkController;
    /// Kept, since the bar has to go at the end even if another panel is current then.
    engine::Ref<IFinishScreen> _moneyBarPanel;
    engine::Tween _endDelay;
    engine::Subscriptions _pillarSubscriptions;
    engine::Subscriptions _lastRowSubscriptions; ///< End when the first pillar of the last row falls.
};

} // namespace game
