/*
 * Shows the shop's current hat and mounts it on the player's creature at the first touch. OnStart
 * fills the container, or stops listening when there is no hat; a trigger by the player then leads
 * to PickUp. The outcome is left in ShopController's static fields, PickedHatItem and
 * IsHaveHatOnLevel.
 */
#include "game/run/track/HatPromoObject.h"

#include "engine/physics/Collider.h"
#include "game/common/CollisionHandler.h"
#include "game/common/Extensions.h"
#include "game/config/ShopItemConfig.h"
#include "game/run/level/CreaturePlayer.h"
#include "game/run/level/CreaturePlayerController.h"
#include "game/services/ShopController.h"

namespace game {

namespace {
constexpr float BURST_HEIGHT = 0.25f;
constexpr float BURST_SECONDS = 1;
} // namespace

void HatPromoObject::OnCreate()
{
    _collisionHandler = Host().RequireComponent<CollisionHandler>();
    // The field is static, so a pick made through an earlier object would otherwise still stand.
    ShopController::PickedHatItem = nullptr;
}

void HatPromoObject::OnEnable()
{
    _subscriptions.Add(_collisionHandler->OnEnterTrigger.Subscribe(this, &HatPromoObject::OnEnterTrigger_Handler));
}

void HatPromoObject::OnDisable()
{
    StopListening();
}

void HatPromoObject::OnStart()
{
    TransformEx::Clear(*_wiring.hatContainer);
    _currentHat = ShopController::Instance()->GetActualHatConfig();
    _wiring.fx->SetActive(_currentHat != nullptr);
    if (!_currentHat) {
        StopListening();
        return;
    }
    ShopController::IsHaveHatOnLevel = true;
    engine::GameObject& hat = _currentHat->HatLevelPrefab.Instantiate(_wiring.hatContainer);
    hat.SetLocalPosition({});
    hat.SetLocalScale(_wiring.scaleMultiplier);
}

void HatPromoObject::OnEnterTrigger_Handler(engine::Collider& other)
{
    const auto* player = other.GetComponent<CreaturePlayer>();
    // Other colliders, and a player with no controller yet, leave the hat waiting.
    if (!player || !player->CreatureController())
        return;
    // Unsubscribing first means a second collider of the same creature can't pick the hat up
    // again.
    StopListening();
    PickUp(*player->CreatureController());
}

void HatPromoObject::PickUp(CreaturePlayerController& creature)
{
    ShopController::PickedHatItem = _currentHat;
    _wiring.fx->SetActive(false);

    engine::GameObject& head = creature.View().HeadTransform();
    engine::GameObject& burst = _wiring.equipHatFX.Instantiate(head.Position() + engine::Vec::Up * BURST_HEIGHT, {});
    // Parented to the head so that the burst follows it during its one second of life.
    burst.SetParent(&head);
    burst.DestroyAfter(BURST_SECONDS);

    // Mounting works from the config, not from the hat in the container, which can then be
    // cleared.
    creature.MountToHead(*_currentHat);
    TransformEx::Clear(*_wiring.hatContainer);
}

void HatPromoObject::StopListening()
{
    _subscriptions.Clear();
}

} // namespace game
