#pragma once

#include "engine/assets/AssetReference.h"

namespace game {

struct StyleConfig;

/// The looks that the levels go through.
struct StylesCollection {
    std::vector<engine::AssetReference<StyleConfig>> Styles;
    int LevelsToNextStyle = 6;
    engine::AssetReference<StyleConfig> DebugStyle;

    /// Throws outside the list.
    const engine::AssetReference<StyleConfig>& GetStyleConfig(int index) const;
    /// Releases what was loaded through the references.
    void Dispose() const;
    void Read(engine::RecordReader& read);
};

} // namespace game
