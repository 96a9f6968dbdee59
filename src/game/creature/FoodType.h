#pragma once

namespace game {

/// What a creature has eaten: a piece of food, or an enemy.
enum class FoodType { None, Blob, Snake };

} // namespace game
