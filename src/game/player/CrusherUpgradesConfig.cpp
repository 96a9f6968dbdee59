/*
 * Reads the arena's upgrades from one shared asset and combines them with the player's stored
 * levels to give speed, capacity and prices. The asset is loaded once and stays modifiable,
 * because each setting caches its level and carries its own change event. Level changes should go
 * through SetCurrentLevel, which keeps cache, store and listeners in step.
 */
#include "game/player/CrusherUpgradesConfig.h"

#include "engine/assets/Assets.h"
#include "game/common/Constants.h"
#include "game/common/Enums.h"
#include "game/player/TinyPlayerData.h"

namespace game {

namespace {
constexpr int PRICE_BEYOND_THE_LIST = 100;
}

std::string PlayerUpgradeableSetting::KEY() const
{
    return TinyPlayerData::UpgradeLevelKey(Type);
}

int PlayerUpgradeableSetting::CurrentLevel() const
{
    // -1 marks a level not read yet. A stored level above the top is capped in the cache only:
    // with MaxLevel 5, a stored 9 is used as 4.
    if (_currentLevel == -1)
        _currentLevel = std::min(TinyPlayerData::StoredUpgradeLevel(Type), MaxLevel - 1);
    return _currentLevel;
}

void PlayerUpgradeableSetting::SetCurrentLevel(int level)
{
    // The cache is updated first, so listeners that ask for Value or Price already get the new
    // level's.
    _currentLevel = level;
    TinyPlayerData::SetStoredUpgradeLevel(Type, level);
    OnLevelChanged.Raise(level);
}

int PlayerUpgradeableSetting::Price() const
{
    const auto level = static_cast<std::size_t>(CurrentLevel());
    // With two prices listed, level 1 costs the second and level 2 falls back to the constant. A
    // negative level becomes a huge unsigned index and falls back too.
    return level < Prices.size() ? Prices[level] : PRICE_BEYOND_THE_LIST;
}

void PlayerUpgradeableSetting::Read(engine::RecordReader& read)
{
    read.Required("Type", Type);
    read.Required("PriceType", PriceType);
    read("BaseValue", BaseValue);
    read("AddCount", AddCount);
    read("Prices", Prices);
    read("MaxLevel", MaxLevel);
}

CrusherUpgradesConfig& CrusherUpgradesConfig::Instance()
{
    static const auto instance =
        engine::Assets::Load<CrusherUpgradesConfig>(Constants::Paths::Configs::CRUSHER_UPGRADES_CONFIG);
    return *instance;
}

PlayerUpgradeableSetting* CrusherUpgradesConfig::GetSetting(CrusherUpgrades type)
{
    std::vector<PlayerUpgradeableSetting>& settings = Instance().Settings;
    const auto found = std::ranges::find(settings, type, &PlayerUpgradeableSetting::Type);
    // Points into the shared list, so it holds only as long as Settings is not resized.
    return found == settings.end() ? nullptr : &*found;
}

PlayerUpgradeableSetting& CrusherUpgradesConfig::RequireSetting(CrusherUpgrades type)
{
    if (PlayerUpgradeableSetting* setting = GetSetting(type))
        return *setting;
    throw engine::AssetError("The arena's upgrades have no setting for " + engine::NameOf(type));
}

float CrusherUpgradesConfig::CurrentSpeed()
{
    return RequireSetting(CrusherUpgrades::Speed).Value();
}

int CrusherUpgradesConfig::CurrentCapacity()
{
    // An upgrade value of 20, a multiplier of 5 and a length level of 3 give 35.
    return engine::ToInt(RequireSetting(CrusherUpgrades::Capacity).Value()) +
           Instance().MainGameLengthToCapacityMultiplier * TinyPlayerData::LengthLevel();
}

bool CrusherUpgradesConfig::IsOverweight()
{
    return TinyPlayerData::GetBones() >= CurrentCapacity();
}

void CrusherUpgradesConfig::Read(engine::RecordReader& read)
{
    read("Settings", Settings);
    read("MainGameLengthToCapacityMultiplier", MainGameLengthToCapacityMultiplier);
}

} // namespace game
