#pragma once

#include "game/config/ShopItemConfig.h"

namespace game {

/// The model that stands for one creature or skin in the interface.
struct CreatureSettings {
    std::string ID;
    engine::Template Creature;
    std::vector<game::MaterialsConfig> MaterialsConfig;

    void Read(engine::RecordReader& read);
};

struct CreaturesPreviewConfig {
    std::vector<CreatureSettings> CreaturesList;
    /// By kind. An item of the shop without an entry of its own gets one with this model and the item's materials.
    std::map<CreatureType, engine::Template> Models;

    void AddEntryFor(const ShopItemCreatureConfig& item);
    /// The first entry of that identifier, or null.
    const CreatureSettings* operator[](std::string_view id) const;
    void Read(engine::RecordReader& read);
};

/// What the coin shop holds and what it charges ("Configs/ShopConfig").
struct ShopConfig {
    std::shared_ptr<ShopItemCreatureConfig> DefaultCreature; ///< Owned and selected on a first start.
    std::vector<std::shared_ptr<ShopItemCreatureConfig>> Skins;
    std::vector<std::shared_ptr<ShopHatItemConfig>> Hats; ///< Also the order in which levels carry them.
    std::vector<std::shared_ptr<ShopItemCreatureConfig>> Creatures;
    std::vector<std::shared_ptr<ShopItemCreatureConfig>> CreatureGifts; ///< In the order in which they are earned.
    CreaturesPreviewConfig CreaturesPreview;

    // Coins for a random item of a family, by the number unlocked so far.
    std::vector<int> UnlockHatsPrices;
    std::vector<int> UnlockSkinsPrices;
    std::vector<int> UnlockCreaturesPrices;
    int MaxUnlockRandomPrice = 4500; ///< Past the end of a table.
    int VideoCoinsAmount = 500;
    int GiftCompleteLevelsTarget = 5;

    /// The kind of the selected creature or skin; the default creature's when the shop lists neither.
    CreatureType SelectedCreatureType() const;
    void Read(engine::RecordReader& read);
};

} // namespace game
