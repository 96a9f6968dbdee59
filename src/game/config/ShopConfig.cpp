/*
 * Loads the coin shop's items and prices, and ties items to the models that preview them. Once the
 * lists are read, creatures, skins and gifts without a preview entry get one built from the model
 * of their kind. The selected creature's kind is found by matching the saved name against the same
 * three families.
 */
#include "game/config/ShopConfig.h"

#include "game/player/TinyPlayerData.h"

namespace game {

void CreatureSettings::Read(engine::RecordReader& read)
{
    read.Required("ID", ID);
    read.Required("Creature", Creature);
    read("MaterialsConfig", MaterialsConfig);
}

const CreatureSettings* CreaturesPreviewConfig::operator[](std::string_view id) const
{
    const auto found = std::ranges::find(CreaturesList, id, &CreatureSettings::ID);
    // The pointer goes straight into CreaturesList, so adding an entry can invalidate it. Don't
    // keep it across AddEntryFor.
    return found == CreaturesList.end() ? nullptr : &*found;
}

void CreaturesPreviewConfig::Read(engine::RecordReader& read)
{
    read("CreaturesList", CreaturesList);
    read("Models", Models);
}

void CreaturesPreviewConfig::AddEntryFor(const ShopItemCreatureConfig& item)
{
    const auto model = Models.find(item.Type);
    // An entry already in the list wins over the generated one, and an item listed in two families
    // is added once. A kind without a model is skipped, and looking up such an item then gives
    // null.
    if (model != Models.end() && !(*this)[item.ID])
        CreaturesList.push_back({item.ID, model->second, item.MaterialsConfig});
}

CreatureType ShopConfig::SelectedCreatureType() const
{
    const std::string selected = TinyPlayerData::SelectedCreatureName();
    for (const auto* family : {&Creatures, &Skins, &CreatureGifts})
        for (const std::shared_ptr<ShopItemCreatureConfig>& item : *family)
            if (item->ID == selected)
                return item->Type;
    // Relies on Read having filled DefaultCreature, which it requires.
    return DefaultCreature->Type;
}

void ShopConfig::Read(engine::RecordReader& read)
{
    read.Required("DefaultCreature", DefaultCreature);
    read("Skins", Skins);
    read("Hats", Hats);
    read("Creatures", Creatures);
    read("CreatureGifts", CreatureGifts);
    read("CreaturesPreview", CreaturesPreview);
    read("UnlockHatsPrices", UnlockHatsPrices);
    read("UnlockSkinsPrices", UnlockSkinsPrices);
    read("UnlockCreaturesPrices", UnlockCreaturesPrices);
    read("MaxUnlockRandomPrice", MaxUnlockRandomPrice);
    read("VideoCoinsAmount", VideoCoinsAmount);
    read("GiftCompleteLevelsTarget", GiftCompleteLevelsTarget);

    // Has to follow the reads above, as it needs the three families, the models and the authored
    // entries. DefaultCreature gets no entry from this loop unless a family lists it as well.
    for (const auto* family : {&Creatures, &Skins, &CreatureGifts})
        for (const std::shared_ptr<ShopItemCreatureConfig>& item : *family)
            CreaturesPreview.AddEntryFor(*item);
}

} // namespace game
