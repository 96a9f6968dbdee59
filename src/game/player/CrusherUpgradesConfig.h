#pragma once

#include "engine/core/Event.h"

#include <string>
#include <vector>

namespace engine {
class RecordReader;
}

namespace game {

enum class CrusherUpgrades;
enum class CurrencyType;

/// One upgrade of the arena: its values and prices, and the level that the player has reached.
struct PlayerUpgradeableSetting {
    CrusherUpgrades Type{};
    CurrencyType PriceType{};
    float BaseValue = 0;     ///< At level 0.
    float AddCount = 0;      ///< Per level.
    std::vector<int> Prices; ///< Of the step up from each level.
    int MaxLevel = 0;        ///< The number of levels, so the top one is MaxLevel - 1.
    engine::Event<int> OnLevelChanged;

    /// The level's preference key.
    std::string KEY() const;
    int CurrentLevel() const;
    /// Saves the level and raises OnLevelChanged.
    void SetCurrentLevel(int level);

    float Value() const { return BaseValue + AddCount * static_cast<float>(CurrentLevel()); }
    float MaxValue() const { return BaseValue + AddCount * static_cast<float>(MaxLevel); }
    /// Of the next level.
    int Price() const;

    void Read(engine::RecordReader& read);

private:
    mutable int _currentLevel = -1; ///< Until first read.
};

/// The arena's upgrades and the carrying capacity that follows from them.
struct CrusherUpgradesConfig {
    std::vector<PlayerUpgradeableSetting> Settings;
    int MainGameLengthToCapacityMultiplier = 0;

    /// Loaded on first use, and kept.
    static CrusherUpgradesConfig& Instance();
    /// Null when the asset has no such upgrade.
    static PlayerUpgradeableSetting* GetSetting(CrusherUpgrades type);
    /// The same, but throws.
    static PlayerUpgradeableSetting& RequireSetting(CrusherUpgrades type);

    static float CurrentSpeed();
    /// How many bones the creature carries; the running mode's length upgrades add to it.
    static int CurrentCapacity();
    /// Whether the creature carries that many or more, and so eats no more.
    static bool IsOverweight();

    static int GetPrice(CrusherUpgrades type) { return RequireSetting(type).Price(); }
    /// The highest level that can be reached.
    static int MaxLevel(CrusherUpgrades type) { return RequireSetting(type).MaxLevel - 1; }

    void Read(engine::RecordReader& read);
};

} // namespace game
