#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Marks a collider on the obstacles' layer as one that cuts a creature.
class Damager : public engine::Component {};

} // namespace game
