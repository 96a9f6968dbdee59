#pragma once

#include <vector>

namespace game {

/// The chests that collapsed buildings have left in the arena being played and that nobody has opened yet. They are
/// stored under a key of their own, apart from the level's status record, so that a chest comes back with its reward
/// on the next visit and after a restart until its reward is paid.
class CrusherUnopenedChests {
public:
    struct Chest {
        int Building = 0; ///< Container index of the building that left it.
        int Reward = 0;   ///< Arena coins.
    };

    /// Those of that arena level; none when the stored ones belong to another, or are damaged.
    static std::vector<Chest> Of(int levelIndex);
    static void Add(int levelIndex, Chest chest);
    /// Once its reward is paid.
    static void Remove(int levelIndex, int building);
    /// Keeps only those of that level whose buildings lie in ruins; the others' buildings stand again.
    static void KeepOnly(int levelIndex, const std::vector<int>& ruinedBuildings);
};

} // namespace game
