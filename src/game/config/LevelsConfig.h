#pragma once

#include "engine/assets/AssetReference.h"

namespace game {

using LevelReference = engine::AssetReference<engine::Template>;

/// A list of levels, none of which is loaded with it.
struct LevelsConfig {
    std::vector<LevelReference> Levels;

    int Length() const { return static_cast<int>(Levels.size()); }
    /// An empty reference outside the list.
    const LevelReference& operator[](int index) const;
    auto begin() const { return Levels.begin(); }
    auto end() const { return Levels.end(); }

    /// Releases what was loaded through the references.
    void Dispose() const;
    void Read(engine::RecordReader& read);
};

} // namespace game
