#pragma once

#include "game/run/level/LevelFinishControllerBase.h"

namespace game {

class AdsService;
class AnzuBalloonWaypoint;
class CustomizableFinishCylinder;
class FinishCamerasController;
class FinishChestController;
class FinishCompleteFXController;
class FinishPath;
class ScreenService;
class VibrationService;

/// The finish in which the creature winds from one multiplier cylinder to the next as far as its length allows, and at
/// best to the chest.
class LevelFinishController : public LevelFinishControllerBase {
public:
    struct Wiring {
        engine::Ref<CollisionHandler> finishHandler;
        float lastParticlasDelay = 1; ///< Seconds from the confetti to the win.
        engine::Ref<FinishPath> finishPath;
        engine::Ref<FinishCamerasController> camerasController;
        engine::Ref<FinishChestController> chestController;
        engine::Ref<FinishCompleteFXController> completeFX;
        engine::Ref<engine::GameObject> finishLineFX;
        engine::Ref<CollisionHandler> finishLineFXTrigger;
        // In these lists, entry k belongs to multiplier k + 1.
        std::vector<engine::Ref<CustomizableFinishCylinder>> finishCylinders;
        std::vector<engine::Ref<AnzuBalloonWaypoint>> anzuBalloonWaypoints;
        std::vector<engine::Ref<engine::GameObject>> fxPoints; ///< The highest multiplier takes the last.
        std::vector<engine::Ref<engine::GameObject>> multilpiersFX;
        int maxMultiplier = 5;
        /// The running mode's `UIStateListner::LockAppOpenInter`, which holds the resume interstitial back while the
        /// chest's rewards are offered. It outlives the finish.
        bool* lockAppOpenInter = nullptr;
    };
    explicit LevelFinishController(Wiring wiring);

    void StartFinishMechanics(CreaturePlayer& creaturePlayer) override;
    void DisableFinishBalloons();
    void ResetFinishBalloons();

private:
    void OnEnable() override;
    void OnStart() override;

    void OnFinishMultiplierChanged(int multiplier);
    void OnPlayerInLastPlatformCallback();
    void OnFinishCompleted(bool hasChest);
    void EnableCompleteFX();

    engine::Routine ChestSequence();
    /// Lets the complete effect play out, then finishes.
    engine::Routine PlainEnd();
    void OfferChestRewards();
    void EndChestSequence();
    void SetLockAppOpenInter(bool isLocked) const;

    Wiring _wiring;
    engine::Ref<VibrationService> _vibrationService;
    engine::Ref<ScreenService> _screenService;
    engine::Ref<AdsService> _adsService;
};

} // namespace game
