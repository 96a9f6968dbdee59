#pragma once

// The builders of the pillars run's road. A piece's origin is the middle of its surface.

#include "engine/scene/GameObject.h"

namespace content {

inline constexpr float PILLARS_PIECE_LENGTH = 6;

void BuildPillarsRoad(engine::GameObject& root);
/// A piece of road with a pillar in each of its three lanes.
void BuildPillarRow(engine::GameObject& root);
void BuildHighScoreMark(engine::GameObject& root);

/// Something to run on: the road's width, from `fromZ` on.
void AddPillarsGround(engine::GameObject& parent, float fromZ, float length);

} // namespace content
