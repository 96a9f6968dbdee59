/*
 * Creates one particle system from the current style and replays it wherever a part of the
 * creature leaves the trigger. A style must be loaded before OnStart, because Style() throws
 * without one.
 */
#include "game/run/obstacles/PlayEffectOnCollision.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "game/common/CollisionHandler.h"
#include "game/common/Enums.h"
#include "game/hub/ServicesHubBase.h"
#include "game/run/level/StyleConfig.h"
#include "game/run/level/StyleService.h"

namespace game {

void PlayEffectOnCollision::OnCreate()
{
    _collisionHandler = Host().RequireComponent<CollisionHandler>();
}

void PlayEffectOnCollision::OnEnable()
{
    _subscriptions.Add(_collisionHandler->OnExitTrigger.Subscribe(this, &PlayEffectOnCollision::OnExitTrigger_Handler));
}

void PlayEffectOnCollision::OnDisable()
{
    _subscriptions.Clear();
}

void PlayEffectOnCollision::OnStart()
{
    // A style with no effect leaves _particles empty, and exits are then ignored.
    if (const engine::Template& effect = Service<StyleService>().Style().WaterEffect) {
        _particles = effect.Instantiate<engine::ParticleSystem>(&Host());
        _particles->Host().SetActive(false);
    }
}

void PlayEffectOnCollision::OnExitTrigger_Handler(engine::Collider& other)
{
    const engine::GameObject* parent = other.Host().Parent();
    // The layer is read from the parent, so a collider without one is passed over whatever its own
    // layer.
    if (!_particles || !parent || parent->Layer() != static_cast<int>(LayerType::Snake))
        return;
    // Moved before it is shown, so that it does not appear at the last splash.
    _particles->Host().SetPosition(other.Host().Position());
    _particles->Host().SetActive(true);
    _particles->Play();
}

} // namespace game
