#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class CollisionHandler;

/// Plays the style's splash where a part of the creature has passed through its object's trigger, the water's surface.
class PlayEffectOnCollision : public engine::Component {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnExitTrigger_Handler(engine::Collider& other);

    engine::Ref<engine::ParticleSystem> _particles;
    engine::Ref<CollisionHandler> _collisionHandler;
    engine::Subscriptions _subscriptions;
};

} // namespace game
