#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"

namespace game {

class CollisionHandler;

/// Deactivates whatever enters its zone on one of the given layers.
class DisableZone : public engine::Component {
public:
    struct Wiring {
        engine::Ref<CollisionHandler> collisionHandler;
        engine::LayerMask collisionMask;
    };
    explicit DisableZone(Wiring wiring) : _wiring(wiring) {}

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnEnterTrigger_Handler(engine::Collider& other);

    Wiring _wiring;
    engine::Subscriptions _subscriptions;
};

} // namespace game
