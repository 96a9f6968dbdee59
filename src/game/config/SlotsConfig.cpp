/*
 * Reads the slot templates, keyed by reward class name.
 */
#include "game/config/SlotsConfig.h"

namespace game {

void SlotsConfig::Read(engine::RecordReader& read)
{
    read("Slots", Slots);
}

} // namespace game
