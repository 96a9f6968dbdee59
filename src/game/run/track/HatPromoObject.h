#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace game {

class CollisionHandler;
class CreaturePlayerController;
struct ShopHatItemConfig;

/// The hat that the shop offers, lying on the track for the player to try on.
class HatPromoObject : public engine::Component {
public:
    struct Wiring {
        float scaleMultiplier = 1;
        engine::Ref<engine::GameObject> fx; ///< The glow around a waiting hat.
        engine::Template equipHatFX;
        engine::Ref<engine::GameObject> hatContainer;
    };
    explicit HatPromoObject(Wiring wiring) : _wiring(std::move(wiring)) {}

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void OnEnterTrigger_Handler(engine::Collider& other);
    void PickUp(CreaturePlayerController& creature);
    void StopListening();

    Wiring _wiring;
    engine::Ref<CollisionHandler> _collisionHandler;
    std::shared_ptr<ShopHatItemConfig> _currentHat;
    engine::Subscriptions _subscriptions;
};

} // namespace game
