#pragma once

#include <memory>

namespace game {
struct CreatureFoodConfig;
}

namespace content {

/// Registers each kind of creature's food, "Prefabs/Food/<CreatureType>".
void RegisterFood();

/// Gives every creature and skin of the shop the food of its kind.
std::shared_ptr<game::CreatureFoodConfig> FoodTable();

} // namespace content
