/*
 * Turns the player's trigger contacts into camera indices, raised through OnEnter and OnExit for
 * whoever listens. The subscriptions last from OnEnable to OnDisable, so that enabling again does
 * not double them.
 */
#include "game/run/level/SwitchCameraTrigger.h"

#include "game/common/CollisionHandler.h"
#include "game/run/level/CreaturePlayer.h"

namespace game {

void SwitchCameraTrigger::OnEnable()
{
    _subscriptions.Add(_wiring.collisionHandler->OnEnterTrigger.Subscribe(this, [this](const engine::Collider& other) {
        if (IsPlayer(other))
            OnEnter.Raise(_wiring.onEnterCameraIndex);
    }));
    _subscriptions.Add(_wiring.collisionHandler->OnExitTrigger.Subscribe(this, [this](const engine::Collider& other) {
        if (IsPlayer(other))
            OnExit.Raise(_wiring.onExitCameraIndex);
    }));
}

void SwitchCameraTrigger::OnDisable()
{
    _subscriptions.Clear();
}

bool SwitchCameraTrigger::IsPlayer(const engine::Collider& other) const
{
    // Both must hold, so another object on a masked layer switches no camera.
    return _wiring.layerMask.Contains(other.Host().Layer()) && other.GetComponent<CreaturePlayer>();
}

} // namespace game
