#pragma once

#include "device/Haptics.h"
#include "engine/assets/Record.h"
#include "game/common/Enums.h"

namespace game {

/// The haptic of each place in the game.
struct VibrationConfig {
    struct VibrationPlace {
        game::VibrationPlaceType VibrationPlaceType = game::VibrationPlaceType::None;
        device::HapticPreset HapticTypes = device::HapticPreset::None;
        float MinDelayBetweenHaptics = 0; ///< Milliseconds.

        void Read(engine::RecordReader& read);
    };

    std::vector<VibrationPlace> VibrationPlaces;

    void Read(engine::RecordReader& read);
};

} // namespace game
