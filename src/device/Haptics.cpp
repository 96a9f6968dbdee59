/*
 * Writes a haptic's preset name to the journal, skipping `None`.
 */
#include "device/Haptics.h"

#include "device/Journal.h"

namespace device {

void PlayHaptic(HapticPreset preset)
{
    if (preset != HapticPreset::None)
        Journal::Record("Haptics", "play", engine::NameOf(preset));
}

} // namespace device
