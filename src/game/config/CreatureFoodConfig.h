#pragma once

#include "engine/assets/Record.h"
#include "engine/scene/Template.h"

namespace game {

/// The food that each creature and skin finds on the track.
struct CreatureFoodConfig {
    struct FoodData {
        std::string Key; ///< A creature's or skin's id.
        engine::Template Food;

        void Read(engine::RecordReader& read);
    };

    std::vector<FoodData> FoodDatas;

    /// Null when there is no such entry.
    const FoodData* operator[](std::string_view key) const;
    void Read(engine::RecordReader& read);
};

} // namespace game
