/*
 * Reads the list of haptics, where one entry pairs a place with its preset and the least delay
 * between two haptics.
 */
#include "game/config/VibrationConfig.h"

namespace game {

void VibrationConfig::VibrationPlace::Read(engine::RecordReader& read)
{
    read("VibrationPlaceType", VibrationPlaceType);
    read("HapticTypes", HapticTypes);
    read("MinDelayBetweenHaptics", MinDelayBetweenHaptics);
}

void VibrationConfig::Read(engine::RecordReader& read)
{
    read("VibrationPlaces", VibrationPlaces);
}

} // namespace game
