/*
 * Starts a group of animations together, either in OnStart or on contact with the player, as
 * shouldEnableOnTrigger decides. The contact way also needs OnGameStarted to have come first, and
 * works once.
 */
#include "game/run/obstacles/ObstaclesController.h"

#include "engine/physics/Collider.h"
#include "game/common/CollisionHandler.h"
#include "game/hub/ServicesHubBase.h"
#include "game/run/level/CreaturePlayer.h"
#include "game/run/level/GameService.h"
#include "game/run/obstacles/AnimationControllerBase.h"

namespace game {

void ObstaclesController::OnCreate()
{
    _gameService = Service<GameService>();
}

void ObstaclesController::OnEnable()
{
    _subscriptions.Add(_gameService->OnGameStarted.Subscribe(this, &ObstaclesController::OnGameStarted_Handler));
    if (CollisionHandler* zone = _wiring.collisionHandler) {
        _subscriptions.Add(zone->OnEnterTrigger.Subscribe(this, &ObstaclesController::OnZoneContact_Handler));
        // Needed for a player who is already in the zone when the game starts: the enter event was
        // ignored then, and a later stay event starts the group.
        _subscriptions.Add(zone->OnStayTrigger.Subscribe(this, &ObstaclesController::OnZoneContact_Handler));
    }
}

void ObstaclesController::OnDisable()
{
    _subscriptions.Clear();
}

void ObstaclesController::OnStart()
{
    if (!_wiring.shouldEnableOnTrigger)
        StartAnimations();
}

void ObstaclesController::OnZoneContact_Handler(engine::Collider& other)
{
    if (!_isGameStarted || !_wiring.shouldEnableOnTrigger || _isAlreadyEnabled || !other.GetComponent<CreaturePlayer>())
        return;
    // Not cleared on disabling, so neither further stay events nor a second visit start the group
    // again.
    _isAlreadyEnabled = true;
    StartAnimations();
}

void ObstaclesController::StartAnimations()
{
    for (AnimationControllerBase* animation : _wiring.animationControllers)
        animation->StartAnimation();
}

} // namespace game
