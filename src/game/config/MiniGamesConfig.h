#pragma once

#include "engine/assets/Record.h"

namespace game {

ENGINE_ENUM(MiniGameType, None, CompleteLevel, Boss);

struct MiniGameSettings {
    std::vector<int> Values = std::vector<int>(5); ///< One for each slot.
    std::string Sign;                              ///< Shown with each value.
    MiniGameType Type = MiniGameType::None;

    void Read(engine::RecordReader& read);
};

/// The multiplier mini-game in its two places.
struct MiniGamesConfig {
    MiniGameSettings CompleteScreenSettings;
    MiniGameSettings SecondFinishSettings;

    void Read(engine::RecordReader& read);
};

} // namespace game
