/*
 * Reads the shop's item kinds, with the shared fields going through the base class. ID is required
 * for all of them, as is Type for hats and creatures.
 */
#include "game/config/ShopItemConfig.h"

#include "engine/canvas/Sprite.h"
#include "engine/render/Material.h"

namespace game {

void ShopItemConfig::Read(engine::RecordReader& read)
{
    read.Required("ID", ID);
    read("Icon", Icon);
    read("Price", Price);
    read("IsRewardVideoPrice", IsRewardVideoPrice);
}

void ShopHatItemConfig::Read(engine::RecordReader& read)
{
    // Read is not virtual and this one hides the base version, so without this call the ID, icon
    // and price fields would stay unread.
    ShopItemConfig::Read(read);
    read.Required("Type", Type);
    read("Prefab", Prefab);
    read("HatLevelPrefab", HatLevelPrefab);
}

void ShopItemCreatureConfig::Read(engine::RecordReader& read)
{
    ShopItemConfig::Read(read);
    read.Required("Type", Type);
    read("MaterialsConfig", MaterialsConfig);
}

void ShopSkinItemConfig::Read(engine::RecordReader& read)
{
    ShopItemConfig::Read(read);
    read("SnakeMaterial", SnakeMaterial);
    read("HeadMaterial", HeadMaterial);
}

} // namespace game
