/*
 * Turns each shop skin into two templates, a whole creature and a head alone, which share one
 * builder and differ only in how much of the rig they ask for.
 */
#include "content/creatures/Figures.h"

#include "content/creatures/CreatureRig.h"
#include "game/config/ShopItemConfig.h"

namespace content {

using engine::GameObject;

namespace {

enum class Extent { Whole, Head };

void BuildFigure(GameObject& root, const std::string& itemPath, Extent extent)
{
    const auto item = engine::Assets::Load<game::ShopItemCreatureConfig>(itemPath);
    if (extent == Extent::Whole)
        BuildCreatureFigure(root, item->Type);
    else
        AddHeadAndSkin(root, *CreatureKind::Load(item->Type), HeadTurn::Eased).SetEnabled(false);
    // Comes last, since either branch above is what puts the MaterialsController on the root.
    root.RequireComponent<game::MaterialsController>().SetMaterials(item->MaterialsConfig);
}

} // namespace

void RegisterFigures()
{
    for (const std::string& item : engine::Assets::List("Configs/Shop/Creatures")) {
        // Keeps what follows the last slash. Without a slash, rfind gives npos, which wraps to 0
        // here, and the whole string stays.
        const std::string name = item.substr(item.rfind('/') + 1);
        engine::Template::Register("Prefabs/Figures/" + name,
                                   [item](GameObject& root) { BuildFigure(root, item, Extent::Whole); });
        engine::Template::Register("Prefabs/Portraits/" + name,
                                   [item](GameObject& root) { BuildFigure(root, item, Extent::Head); });
    }
}

} // namespace content
