/*
 * Adds touch steering and collision sorting to the shared creature controller. The input handler
 * drives the base's movement, and the collision handler passes each collider to a base method
 * chosen by its layer.
 */
#include "game/run/level/CreaturePlayerController.h"

#include "engine/physics/Collider.h"
#include "game/common/Enums.h"
#include "game/hub/ServicesHubBase.h"
#include "game/run/level/PlayerInputHandler.h"
#include "game/services/IInputService.h"

namespace game {

CreaturePlayerController::CreaturePlayerController(std::shared_ptr<CreatureConfig> creatureConfig,
                                                   std::shared_ptr<CreatureMovementConfig> movementConfig,
                                                   engine::GameObject& creature, engine::GameObject& followTransform)
    : CreatureControllerBase(std::move(movementConfig), std::move(creatureConfig), creature, followTransform)
{
    // _inputHandler is a member of the base class, so it can't go in the initialiser list.
    _inputHandler = std::make_unique<PlayerInputHandler>(Movement(), Service<IInputService>());
}

void CreaturePlayerController::Dispose()
{
    // Events are detached first, so that their handlers don't run against a disposed view.
    UnsubscribeFromEvents();
    View().Dispose();
}

void CreaturePlayerController::SetMovementModifier(std::shared_ptr<ISnakeMovement> modifier)
{
    Movement().SetMovementModifier(std::move(modifier));
}

void CreaturePlayerController::SnakeDied()
{
    View().StartFail();
    CreatureControllerBase::SnakeDied();
}

void CreaturePlayerController::OnCollisionEnterTriggerHandler(engine::Collider& other)
{
    // The engine's layer number is read as a LayerType; a collider on a layer not listed here is
    // ignored.
    switch (static_cast<LayerType>(other.Host().Layer())) {
    case LayerType::InteractiveItems: HandleTrigger(other); break;
    case LayerType::Obstacles: HandleDamagers(other); break;
    case LayerType::Food: HandleEat(other); break;
    default: break;
    }
}

} // namespace game
