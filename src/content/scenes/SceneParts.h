#pragma once

// What both modes' scenes are made of.

#include "game/boot/BootstrapperBase.h"
#include "game/services/GameSceneReferences.h"

namespace content {

/// The routine runner, the event system, and which physics layers touch.
void RegisterSceneParts();

/// Adds the shop's model, the camera, the game root and the loading runner. The caller fills in the interface's root
/// and the loading canvases.
game::GameSceneReferences::Wiring AddSceneParts(engine::GameObject& scene);

/// Adds the references to `scene` itself and returns the wiring for its bootstrapper, which goes on that same object so
/// that it is created before everything else.
game::BootstrapperBase::Wiring AddSceneReferences(engine::GameObject& scene,
                                                  game::GameSceneReferences::Wiring references, float startDelay);

} // namespace content
