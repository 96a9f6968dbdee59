/*
 * Hands out effects by key, from a pool or freshly instantiated. The public overloads differ only
 * in rotation and parent: GetEffect supplies an inactive instance and Activate places it and
 * switches it on. Init must run before the first spawn, since it creates the root that instances
 * hang under.
 */
#include "game/services/VfxService.h"

#include "game/config/EffectsConfig.h"
#include "game/services/GameSceneReferences.h"
#include "game/services/ResourcesService.h"
#include "game/services/Vfx.h"

namespace game {

using engine::Vector3;

void VfxService::Init()
{
    _root = GameSceneReferences::GameRoot().CreateChild(EFFECTS_ROOT);
}

Vfx& VfxService::SpawnEffectToPosition(std::string_view effectKey, Vector3 position, engine::GameObject* parent)
{
    Vfx& effect = SpawnEffectToPosition(effectKey, position, engine::Quaternion());
    // Attached only after it has been placed and activated under the effects root.
    if (parent)
        effect.Host().SetParent(parent);
    return effect;
}

Vfx& VfxService::SpawnEffectToPosition(std::string_view effectKey, Vector3 position, engine::Quaternion rotation)
{
    Vfx& effect = GetEffect(effectKey);
    effect.Host().SetRotation(rotation);
    return Activate(effect, position);
}

Vfx& VfxService::SpawnEffectToPosition(std::string_view effectKey, Vector3 position, KeepRotation /*keep*/)
{
    // The rotation is left untouched, so a reused instance comes with whatever it last had.
    return Activate(GetEffect(effectKey), position);
}

Vfx& VfxService::Activate(Vfx& effect, Vector3 position)
{
    // Placed while still inactive, so that it does not come on where it was last used.
    effect.Host().SetPosition(position);
    effect.Host().SetActive(true);
    return effect;
}

Vfx& VfxService::GetEffect(std::string_view effectKey)
{
    if (const auto pool = _effectsPool.find(effectKey); pool != _effectsPool.end()) {
        // An effect that was given a parent is destroyed with it.
        auto& instances = pool->second;
        // References to destroyed instances read as null and must go before the search below
        // dereferences the rest.
        std::erase_if(instances, [](const Vfx* instance) { return !instance; });
        // Being inactive is what marks an instance as free; the search starts with the newest.
        const auto idle = std::find_if(instances.rbegin(), instances.rend(),
                                       [](const Vfx* instance) { return !instance->IsActiveAndEnabled(); });
        if (idle != instances.rend()) {
            // It comes back from that parent, which may be hidden, scaled or on the move.
            if ((*idle)->Host().Parent() != _root)
                (*idle)->Host().SetParent(_root);
            return **idle;
        }
    }

    const engine::Template prefab = _resourcesService.GetEffectsConfig()[effectKey];
    if (!prefab)
        throw std::out_of_range(
            fmt::format("Provided key: {} doesn't exist in the EffectsConfig (EffectsConfig)", effectKey));
    Vfx& effect = prefab.Instantiate<Vfx>(_root);
    // Matches the state of a reused instance, so Activate treats both alike.
    effect.Host().SetActive(false);
    // An effect that does not ask for pooling is never stored, and each request for it
    // instantiates another.
    if (effect.ShouldUsePool())
        _effectsPool[std::string(effectKey)].emplace_back(effect);
    return effect;
}

} // namespace game
