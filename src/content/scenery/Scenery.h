#pragma once

// What surrounds a level and changes with its style. None of it has a collider.

#include "engine/core/Enum.h"
#include "engine/scene/GameObject.h"

namespace content {

/// Where a running level leaves room for scenery. The track runs along +z from the origin.
struct SceneryPlan {
    float length = 300;     ///< The z of the level's far end, its finish included.
    float waterHeight = -4; ///< The y of the water's surface.
    float clearance = 5;    ///< Islands keep this far from x = 0.
    int seed = 0;
};

/// The lists of models in assets/Scenery/<style>.json.
/// A landmark is up to 4.5 wide and 7 high, a tree about 3 wide and 4 high, and a shrub (a bush, a rock or the like)
/// about 1.5 wide. What is afloat stands on the water's surface.
ENGINE_ENUM(PropKind, Landmark, Tree, Shrub, Afloat);

/// Adds the water, and the islands along both sides of a track.
void AddScenery(engine::GameObject& level, const SceneryPlan& plan);

engine::GameObject& AddWater(engine::GameObject& parent, engine::Vector3 localCenter, engine::Vector2 size);
/// An empty object that shows one of the style's models of that kind, picked by `variant`, once a style is applied.
engine::GameObject& AddProp(engine::GameObject& parent, PropKind kind, engine::Vector3 localPosition, int variant);

} // namespace content
