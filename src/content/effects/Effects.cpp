/*
 * Builds a template for each particle effect file, with playback, pinning and clean-up on a single
 * object.
 */
#include "content/effects/Effects.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/ParentConstraint.h"
#include "engine/scene/Template.h"
#include "game/services/Vfx.h"

namespace content {

void RegisterEffects()
{
    engine::Template::RegisterFolder("Effects/", [](const std::string& path) -> engine::Template::Builder {
        // The effect is loaded when the builder is made, and everything built from it shares that
        // one asset.
        return [effect = engine::Assets::Load<engine::ParticleEffect>(path)](engine::GameObject& root) {
            root.AddComponent<engine::ParticleSystem>(effect);
            root.AddComponent<engine::ParentConstraint>().SetFollowsRotation(false);
            root.AddComponent<game::Vfx>({.secondsToDestroy = effect->TotalSeconds(), .shouldUsePool = true});
        };
    });
}

} // namespace content
