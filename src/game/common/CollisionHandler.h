/*
 * Forwards the physics callbacks of its object as public events, so that an owner can subscribe
 * without being a component on that object. The overrides are private and do nothing but raise the
 * matching event with the argument they were given.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/physics/Collider.h"

namespace game {

/// Sits next to a collider and relays its contacts to whoever owns it.
class CollisionHandler : public engine::Component {
public:
    // Collision events carry the whole contact, the trigger events below just the other collider.
    engine::Event<const engine::Collision&> OnEnterCollision;
    engine::Event<const engine::Collision&> OnExitCollision;
    engine::Event<engine::Collider&> OnExitTrigger;
    engine::Event<engine::Collider&> OnStayTrigger;
    engine::Event<engine::Collider&> OnEnterTrigger;

private:
    void OnCollisionEnter(const engine::Collision& collision) override { OnEnterCollision.Raise(collision); }
    void OnCollisionExit(const engine::Collision& collision) override { OnExitCollision.Raise(collision); }
    void OnTriggerExit(engine::Collider& other) override { OnExitTrigger.Raise(other); }
    void OnTriggerStay(engine::Collider& other) override { OnStayTrigger.Raise(other); }
    void OnTriggerEnter(engine::Collider& other) override { OnEnterTrigger.Raise(other); }
};

} // namespace game
