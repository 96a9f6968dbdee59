/*
 * Rebuilds a row of dots under an anchor and recolours them when the active one changes.
 * Initialize drops the old dots, makes new ones, colours them and then lays them out, while a
 * later change needs SetActiveDot alone.
 */
#include "game/ui/widgets/UIGalleryPoints.h"

#include "engine/canvas/CanvasTween.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Layout.h"
#include "game/common/Extensions.h"

namespace game {

void UIGalleryPoint::DoColor(engine::Color color)
{
    engine::CanvasTween::Tint(*_wiring.image, color, 0.01f);
}

void UIGalleryPoints::Initialize(int count, int active)
{
    ClearAll();
    for (int i = 0; i < count; ++i)
        _dots.emplace_back(_wiring.dotPrefab.Instantiate<UIGalleryPoint>(_wiring.anchor));
    SetActiveDot(active);
    RebuildLayout();
}

void UIGalleryPoints::SetActiveDot(int id)
{
    // An id that matches no dot, such as -1, leaves the whole row in the inactive colour.
    for (int index = 0; const engine::Ref<UIGalleryPoint>& dot : _dots)
        dot->DoColor(index++ == id ? _wiring.activeColor : _wiring.inactiveColor);
}

void UIGalleryPoints::ClearAll()
{
    _dots.clear();
    TransformEx::Clear(*_wiring.anchor);
}

void UIGalleryPoints::RebuildLayout()
{
    engine::LayoutGroup::RebuildTree(*_wiring.anchor);
}

} // namespace game
