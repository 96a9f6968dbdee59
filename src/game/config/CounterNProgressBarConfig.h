#pragma once

#include "engine/assets/Record.h"

#include <memory>

namespace engine {
class Sprite;
}

namespace game {

struct CounterNProgressBarData {
    std::string Key; ///< A creature's or skin's id.
    engine::Color CounterColor;
    std::shared_ptr<engine::Sprite> ProgressBarSprite;
    engine::Color ProgressBarCompleteColor;

    /// The same look for another id.
    CounterNProgressBarData WithKey(std::string key) const;
    void Read(engine::RecordReader& read);
};

/// The look of the level counter and the progress bars for each creature and skin.
struct CounterNProgressBarConfig {
    std::vector<CounterNProgressBarData> CounterNProgressBarDatas;

    /// Null when there is no such entry.
    const CounterNProgressBarData* operator[](std::string_view key) const;
    void Read(engine::RecordReader& read);
};

} // namespace game
