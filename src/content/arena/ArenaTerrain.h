#pragma once

#include "content/arena/ArenaFile.h"
#include "engine/scene/GameObject.h"

namespace content {

inline constexpr float WATER_LEVEL = -1;

/// [x, z] on the ground, whose top is at height 0.
constexpr engine::Vector3 OnGround(engine::Vector2 at, float height = 0)
{
    return {at.x, height, at.y};
}

/// Builds the look and the colliders from which the navigation mesh is made, as a child of `parent`.
engine::GameObject& AddTerrain(engine::GameObject& parent, const Terrain& terrain);
/// How far a clearing's rim reaches out beyond its shape.
inline constexpr float CLEARING_RIM_WIDTH = 0.2f;
/// Paints a rounded rectangle with a rim on the ground under `parent`.
void AddClearing(engine::GameObject& parent, const Terrain::Island& shape, engine::Color color,
                 engine::Color rim = engine::Color::White);
/// Marks those places of a clearing.
void AddSpots(engine::GameObject& parent, std::span<const engine::Vector3> places, float radius, engine::Color color);
/// Keeps everyone out of a footprint of that size around `object`.
void Block(engine::GameObject& object, engine::Vector2 size);

} // namespace content
