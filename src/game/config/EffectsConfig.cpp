/*
 * Maps an effect's key to its template through a linear search over the list read from the record.
 */
#include "game/config/EffectsConfig.h"

namespace game {

engine::Template EffectsConfig::operator[](std::string_view key) const
{
    const auto found = std::ranges::find(VFXs, key, &Effect::key);
    // Returned by value, so the result outlives changes to VFXs.
    return found == VFXs.end() ? engine::Template() : found->effect;
}

void EffectsConfig::Effect::Read(engine::RecordReader& read)
{
    read("effect", effect);
    read("key", key);
}

void EffectsConfig::Read(engine::RecordReader& read)
{
    read("VFXs", VFXs);
}

} // namespace game
