/*
 * Reads a body part's materials and checks the slot numbers against them.
 */
#include "game/config/MaterialsConfig.h"

#include "engine/render/Renderer.h"

namespace game {

void MaterialsConfig::Read(engine::RecordReader& read)
{
    read("Materials", Materials);
    read("Type", Type);
    read("MaterialsSlotsIndices", MaterialsSlotsIndices);
    // Must follow the reading of Materials. With three materials, -1 and 3 fail, as does a slot
    // holding null.
    for (const int slot : MaterialsSlotsIndices)
        if (slot < 0 || slot >= std::ssize(Materials) || !Materials[static_cast<std::size_t>(slot)])
            read.Fail("MaterialsSlotsIndices", "names a slot that has no material");
}

} // namespace game
