#pragma once

// The things that the coin shop sells. Each is an asset of its own, and is owned by identity, not by value.

#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"
#include "game/config/CreatureType.h"
#include "game/config/HatType.h"
#include "game/config/MaterialsConfig.h"

namespace engine {
class Material;
class Sprite;
} // namespace engine

namespace game {

struct ShopItemConfig {
    std::string ID; ///< What the save knows the item by.
    std::shared_ptr<engine::Sprite> Icon;
    // The shop charges by its price tables instead of these two.
    int Price = 0;
    bool IsRewardVideoPrice = false;

    virtual ~ShopItemConfig() = default;
    /// For authoring: names the item after the asset at `path`.
    void AutoId(std::string_view path) { ID = path.substr(path.rfind('/') + 1); }
    void Read(engine::RecordReader& read);
};

struct ShopHatItemConfig final : ShopItemConfig {
    engine::Template Prefab;         ///< Worn on the head.
    engine::Template HatLevelPrefab; ///< Shown on the track.
    HatType Type{};

    void Read(engine::RecordReader& read);
};

/// A creature, or a skin: a skin is a creature that the shop lists among its skins.
struct ShopItemCreatureConfig final : ShopItemConfig {
    CreatureType Type{};
    std::vector<game::MaterialsConfig> MaterialsConfig;

    void Read(engine::RecordReader& read);
};

/// A skin as a pair of materials. The shop lists none of these.
struct ShopSkinItemConfig final : ShopItemConfig {
    std::shared_ptr<engine::Material> SnakeMaterial;
    std::shared_ptr<engine::Material> HeadMaterial;

    void Read(engine::RecordReader& read);
};

} // namespace game
