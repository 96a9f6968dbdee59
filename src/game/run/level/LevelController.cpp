/*
 * Links a level's death trigger, finish and cameras to the events that report a win or a loss.
 * Subscriptions last from OnEnable to OnDisable. The player's object is remembered, so that a
 * camera switched to later can follow it too.
 */
#include "game/run/level/LevelController.h"

#include "engine/camera/VirtualCamera.h"
#include "game/common/CollisionHandler.h"
#include "game/hub/ServicesHubBase.h"
#include "game/run/level/CreativeCameraTools.h"
#include "game/run/level/CreaturePlayer.h"
#include "game/run/level/CreaturePlayerController.h"
#include "game/run/level/StyleConfig.h"
#include "game/run/pillars/LevelFinishWithPillarsController.h"
#include "game/services/VibrationService.h"

namespace game {

engine::GameObject& LevelController::FinishTrigger() const
{
    return FinishController().FinishPoint();
}

int LevelController::Multiplier() const
{
    return FinishController().FinishMultiplier();
}

void LevelController::ApplyStyle(const StyleConfig& styleConfig)
{
    styleConfig.ApplyTo(Host());
}

void LevelController::SetCameraToPlayer(engine::GameObject& player)
{
    _wiring.levelCamera->SetFollow(&player);
    _playerTarget = player;
}

void LevelController::GenerateFinish()
{
    // Only a finish with pillars is generated; for any other kind the call does nothing.
    if (auto* pillars = dynamic_cast<LevelFinishWithPillarsController*>(&FinishController()))
        pillars->Generate();
}

void LevelController::OnEnable()
{
    _subscriptions.Add(
        _wiring.deathTrigger->OnEnterTrigger.Subscribe(this, &LevelController::OnDeathTriggerEnterTriggerHandler));
    _subscriptions.Add(
        _wiring.finishController->OnPlayerFinished.Subscribe(this, &LevelController::OnPlayerFinished_Handler));
    // The camera tools are optional, and without them the wired camera stays in use.
    if (auto* cameraTools = GetComponent<CreativeCameraTools>())
        _subscriptions.Add(cameraTools->OnCameraChanged.Subscribe(this, &LevelController::OnCameraChanged_Handler));
}

void LevelController::OnStart()
{
    _vibrationService = Service<VibrationService>();
}

void LevelController::OnDisable()
{
    _subscriptions.Clear();
}

void LevelController::OnDeathTriggerEnterTriggerHandler(engine::Collider& other)
{
    const CreaturePlayer* player = CreaturePlayer::Of(other);
    // Other objects that fall into the trigger don't end the level.
    if (!player)
        return;
    // The controller is null once a finish has taken over; the fall still vibrates and counts as a
    // loss then.
    if (CreaturePlayerController* controller = player->CreatureController())
        controller->Level().SetLevelPlaneActive(false);
    _vibrationService->Vibrate(VibrationPlaceType::Drown);
    OnPlayerDied.Raise();
}

void LevelController::OnPlayerFinished_Handler()
{
    OnPlayerWon.Raise();
}

void LevelController::OnCameraChanged_Handler(engine::VirtualCamera& newCamera)
{
    // LevelCamera() returns the new camera from here on, so later adjustments go to the one in
    // use.
    _wiring.levelCamera = newCamera;
    newCamera.SetFollow(_playerTarget);
}

} // namespace game
