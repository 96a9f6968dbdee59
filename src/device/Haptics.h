#pragma once

#include "engine/core/Enum.h"

namespace device {

ENGINE_ENUM(HapticPreset, None, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact,
            RigidImpact, SoftImpact);

/// On this machine a haptic is journalled, not felt. `None` does nothing.
void PlayHaptic(HapticPreset preset);

} // namespace device
