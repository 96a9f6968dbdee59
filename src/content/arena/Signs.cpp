/*
 * Builds canvases that stand in the world and turn to the camera. AddHint puts a bobbing parent
 * round one billboard, which holds either a bare icon or a bubble with tile, icon and text.
 */
#include "content/arena/Signs.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "game/creature/view/AlwaysLookAtCamera.h"

namespace content {

using engine::Anchor;
using engine::GameObject;
using engine::Place;

GameObject& AddBillboard(GameObject& parent, std::string name, engine::Vector3 position, engine::Vector2 size)
{
    GameObject& sign = engine::AddWorldCanvas(parent, std::move(name), position, size).Host();
    sign.AddComponent<game::AlwaysLookAtCamera>();
    return sign;
}

GameObject& AddHint(GameObject& parent, std::string name, engine::Vector3 position, std::string text,
                    std::string_view icon)
{
    GameObject& hint = parent.CreateChild(std::move(name), position);
    // The animation plays on the hint and the turning to the camera is done by the billboard below
    // it, so the two do not share an object.
    hint.AddComponent<engine::Animator>(engine::Assets::Load<engine::AnimatorController>("Animations/Bob"));
    if (text.empty()) {
        AddIcon(AddBillboard(hint, "Mark", {}, {100, 100}), icon, {});
        return hint;
    }

    // Grows with the text: 5 characters give 330 units, or 3.3 in the world.
    const float width = 150 + 36 * static_cast<float>(text.size());
    GameObject& bubble = AddBillboard(hint, "Bubble", {}, {width, 130});
    AddIcon(bubble, "Pointer", Place::At(Anchor::Bottom, {0, -30}, {96, 96})).Host().SetLocalEulerAngles({0, 0, 180});
    AddTile(bubble, "Tile", {}, Palette::Cream);
    AddIconLabel(bubble, "Content", Place::Fill({20, 16, 20, 24}), icon, std::move(text));
    return hint;
}

} // namespace content
