/*
 * Makes the food that lies on the track, one template for each kind of creature, and the table
 * that tells which food belongs to which shop item. Both sides get their names from the same
 * function, so an entry in the table leads to a registered template.
 */
#include "content/levels/FoodTemplates.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Model.h"
#include "game/common/Constants.h"
#include "game/common/Enums.h"
#include "game/config/CreatureFoodConfig.h"
#include "game/config/ShopConfig.h"
#include "game/run/track/Food.h"

namespace content {

using engine::GameObject;
using game::CreatureType;

namespace {

// Shared by the crumbs and the collider. With the radius below, the sphere reaches from 0.1 under
// the road to 1 above it.
constexpr engine::Vector3 FOOD_CENTER{0, 0.45f, 0};
/// More than its looks: a near miss counts.
constexpr float FOOD_RADIUS = 0.55f;

std::string FoodPath(CreatureType type)
{
    return "Prefabs/Food/" + engine::NameOf(type);
}

engine::Color CrumbColor(CreatureType type)
{
    // Kinds without a case of their own get red crumbs, so a new creature type still works.
    switch (type) {
    case CreatureType::Lizard: return engine::Color::Hex(0xA879FF);
    case CreatureType::Caterpillar: return engine::Color::Hex(0xB4E036);
    case CreatureType::Dragon: return engine::Color::Hex(0xFF9A3C);
    default: return engine::Color::Hex(0xFF5A64);
    }
}

void BuildFood(GameObject& root, CreatureType type)
{
    GameObject& model = engine::Model::Spawn("Models/Food/" + engine::NameOf(type), root);
    GameObject& effect = root.CreateChild("Effect", FOOD_CENTER);
    effect.AddComponent<engine::ParticleSystem>("Effects/Track/Crumbs").SetTint(CrumbColor(type));
    // Handed to Food inactive, so that no crumbs fly before it is eaten.
    effect.SetActive(false);

    root.SetLayer(game::LayerType::Food);
    auto& collider = root.AddComponent<engine::SphereCollider>(FOOD_RADIUS, FOOD_CENTER);
    collider.SetTrigger(true);
    root.AddComponent<game::Food>({.model = model, .effect = effect, .collider = collider});
}

} // namespace

void RegisterFood()
{
    for (const CreatureType type : engine::EnumValues<CreatureType>())
        engine::Template::Register(FoodPath(type), [type](GameObject& root) { BuildFood(root, type); });
}

std::shared_ptr<game::CreatureFoodConfig> FoodTable()
{
    const auto shop = engine::Assets::Load<game::ShopConfig>(game::Constants::Paths::Configs::SHOP_CONFIG);
    auto table = std::make_shared<game::CreatureFoodConfig>();
    // Wrapped in a list of one, so that the loop below treats it like the others. The as_const
    // calls there give all four pointers the same type, which a braced list requires. An item that
    // stands in two lists gets two entries.
    const std::vector defaults{shop->DefaultCreature};
    for (const auto* items :
         {&defaults, &std::as_const(shop->Skins), &std::as_const(shop->Creatures), &std::as_const(shop->CreatureGifts)})
        for (const auto& item : *items)
            table->FoodDatas.push_back({item->ID, engine::Template(FoodPath(item->Type))});
    return table;
}

} // namespace content
