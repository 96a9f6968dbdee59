/*
 * Listens for trigger entries while enabled, and on a masked layer deactivates the collider's
 * whole host object, not just the collider.
 */
#include "game/run/obstacles/DisableZone.h"

#include "engine/physics/Collider.h"
#include "game/common/CollisionHandler.h"

namespace game {

void DisableZone::OnEnable()
{
    _subscriptions.Add(_wiring.collisionHandler->OnEnterTrigger.Subscribe(this, &DisableZone::OnEnterTrigger_Handler));
}

void DisableZone::OnDisable()
{
    _subscriptions.Clear();
}

void DisableZone::OnEnterTrigger_Handler(engine::Collider& other)
{
    if (_wiring.collisionMask.Contains(other.Host().Layer()))
        other.Host().SetActive(false);
}

} // namespace game
