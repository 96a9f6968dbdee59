#pragma once

#include "engine/assets/Record.h"
#include "game/common/Enums.h"

namespace device {
enum class HapticTypes;
}

namespace game {

/// The haptic of each place in the game.
struct VibrationConfig {
    struct VibrationPlace {
        game::VibrationPlaceType VibrationPlaceType = game::VibrationPlaceType::None;
        device::HapticTypes HapticTypes{};
        float MinDelayBetweenHaptics = 0; ///< Milliseconds.

        void Read(engine::RecordReader& read);
    };

    std::vector<VibrationPlace> VibrationPlaces;

    void Read(engine::RecordReader& read);
};

} // namespace game
