/*
 * Finds a food entry by its key with a linear search, and reads the list of entries from its
 * record.
 */
#include "game/config/CreatureFoodConfig.h"

namespace game {

const CreatureFoodConfig::FoodData* CreatureFoodConfig::operator[](std::string_view key) const
{
    // The key must match exactly; of duplicates, the first wins.
    const auto found = std::ranges::find(FoodDatas, key, &FoodData::Key);
    return found == FoodDatas.end() ? nullptr : &*found;
}

void CreatureFoodConfig::FoodData::Read(engine::RecordReader& read)
{
    read("Key", Key);
    read("Food", Food);
}

void CreatureFoodConfig::Read(engine::RecordReader& read)
{
    read("FoodDatas", FoodDatas);
}

} // namespace game
