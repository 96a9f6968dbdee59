/*
 * Reads the four bounds that Remap passes on to MathHelper.
 */
#include "game/config/RemapSettings.h"

namespace game {

void RemapSettings::Read(engine::RecordReader& read)
{
    read("IMin", IMin);
    read("IMax", IMax);
    read("OMin", OMin);
    read("OMax", OMax);
}

} // namespace game
