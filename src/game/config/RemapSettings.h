#pragma once

#include "engine/assets/Record.h"
#include "game/common/MathHelper.h"

namespace game {

/// The input and output ranges of one clamped remap.
struct RemapSettings {
    float IMin = 0, IMax = 0;
    float OMin = 0, OMax = 0;

    float Remap(float value) const { return MathHelper::Remap(IMin, IMax, OMin, OMax, value); }
    void Read(engine::RecordReader& read);
};

} // namespace game
