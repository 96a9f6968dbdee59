/*
 * Keeps the children of enabled layouts in place by comparing hashes. Survey collects the children
 * and hashes what their placing depends on, Arrange works out where they go, and PlaceChild turns
 * each centre into a place. Enabled layouts share one list, which RebuildChanged walks until a
 * pass finds nothing changed or the passes run out. Arranging counts from the parent's top left,
 * with y running down.
 */
#include "engine/canvas/Layout.h"

#include "engine/canvas/Text.h"

#include <bit>

namespace engine {

namespace {

/// Nested layouts depend on one another's sizes, both ways.
constexpr int MAX_PASSES = 4;

std::vector<Ref<LayoutGroup>> groups;

Vector2 ScaledSize(const RectTransform& rect)
{
    // A mirrored child, with a negative scale, still takes up positive room.
    return rect.Size() * glm::abs(Vector2(rect.Host().LocalScale()));
}

/// An alignment, counted from the top left.
Vector2 FromTop(Vector2 alignment)
{
    return {alignment.x, 1 - alignment.y};
}

Text* WrappingText(const RectTransform& rect)
{
    auto* text = rect.GetComponent<Text>();
    return text && text->Style().wraps ? text : nullptr;
}

} // namespace

void LayoutGroup::Rebuild()
{
    Survey();
    Arrange(RectTransform::Of(Host()), _children);
    // Arranging may resize the children and the layout itself, so the hash is taken again
    // afterwards; with the earlier one, the next check would see a change.
    _fingerprint = Survey();
}

void LayoutGroup::RebuildTree(GameObject& root)
{
    const std::vector<Ref<LayoutGroup>> found = root.GetComponentsInChildren<LayoutGroup>();
    for (int pass = 0; pass < MAX_PASSES; ++pass)
        for (const Ref<LayoutGroup>& group : found)
            if (group->IsEnabled())
                group->Rebuild();
}

void LayoutGroup::PlaceChild(RectTransform& child, Vector2 center)
{
    // Anchored y runs up, hence the flipped sign. The rest moves from the centre to the pivot: a
    // 100 by 40 child with a top left pivot, centred at (50, 20), gets (50, -20) + (-50, 20) = (0,
    // 0).
    const Vector2 position = Vector2(center.x, -center.y) + (child.Pivot() - Anchor::Center) * ScaledSize(child);
    child.SetPlace(Place::At(Anchor::TopLeft, position, child.Size()).WithPivot(child.Pivot()));
}

void LayoutGroup::RebuildChanged()
{
    std::erase_if(groups, [](const Ref<LayoutGroup>& group) { return !group || !group->IsActiveAndEnabled(); });
    bool hasChanged = true;
    for (int pass = 0; hasChanged && pass < MAX_PASSES; ++pass) {
        hasChanged = false;
        for (const Ref<LayoutGroup>& group : groups) {
            if (group->Survey() != group->_fingerprint) {
                group->Rebuild();
                hasChanged = true;
            }
        }
    }
}

void LayoutGroup::OnEnable()
{
    // A layout switched off and on again between two checks is still listed.
    if (std::ranges::find(groups, this, &Ref<LayoutGroup>::Get) == groups.end())
        groups.emplace_back(this);
    Rebuild();
}

std::size_t LayoutGroup::Survey()
{
    std::size_t hash = 1;
    const auto mix = [&](std::size_t value) { hash = (hash ^ value) * 1099511628211u; };
    const auto mixVector = [&](Vector2 v) {
        mix(std::bit_cast<std::uint32_t>(v.x));
        mix(std::bit_cast<std::uint32_t>(v.y));
    };

    mixVector(RectTransform::Of(Host()).Size());
    _children.clear();
    for (GameObject* child : Host().Children()) {
        auto* rect = child->IsActiveSelf() ? child->GetComponent<RectTransform>() : nullptr;
        if (!rect)
            continue;
        _children.push_back(rect);
        mix(static_cast<std::size_t>(child->InstanceId()));
        mixVector(ScaledSize(*rect));
        // A new text can need another height while its rectangle still has the old size.
        if (const Text* text = WrappingText(*rect))
            mix(std::hash<std::string>()(text->GetText()));
    }
    return hash;
}

void LinearLayout::SetSpacing(float spacing)
{
    _wiring.spacing = spacing;
    // The hash leaves spacing out, so a change of it must be forced through.
    SetDirty();
}

void LinearLayout::Arrange(RectTransform& own, std::span<RectTransform* const> children)
{
    const int across = 1 - _axis;
    const Vector2 start(_wiring.padding.left, _wiring.padding.top);
    const Vector2 padding = start + Vector2(_wiring.padding.right, _wiring.padding.bottom);
    Vector2 room = own.Size() - padding;

    // Each child adds a spacing, one too many: three of 50 with a spacing of 10 make -10 + 3 * 60
    // = 170.
    float length = children.empty() ? 0 : -_wiring.spacing;
    for (RectTransform* child : children) {
        if (_wiring.stretchesChildren) {
            Vector2 size = child->Size();
            size[across] = room[across];
            child->SetSize(size);
            // The width is set first, since the height of a wrapping text depends on it.
            if (const Text* text = _axis == 1 ? WrappingText(*child) : nullptr)
                child->SetSize({size.x, text->PreferredSize().y});
        }
        length += ScaledSize(*child)[_axis] + _wiring.spacing;
    }
    if (_wiring.fitsContent) {
        room[_axis] = length;
        own.SetSize(room + padding);
    }

    const Vector2 alignment = FromTop(_wiring.alignment);
    // Children longer than the room make this negative, so a centred line sticks out equally at
    // both ends.
    float pen = (room[_axis] - length) * alignment[_axis];
    for (RectTransform* child : children) {
        const Vector2 size = ScaledSize(*child);
        Vector2 corner = (room - size) * alignment;
        corner[_axis] = pen;
        PlaceChild(*child, start + corner + size / 2.0f);
        pen += size[_axis] + _wiring.spacing;
    }
}

void GridLayout::SetCellSize(Vector2 size)
{
    _wiring.cellSize = size;
    SetDirty();
}

void GridLayout::Arrange(RectTransform& own, std::span<RectTransform* const> children)
{
    const Vector2 pitch = glm::max(_wiring.cellSize + _wiring.spacing, Vector2(1));
    // A row has one gap fewer than cells, so a gap is added to the width: 320 with cells of 100
    // and gaps of 10 gives 330 / 110 = 3. The small term keeps rounding from losing a column that
    // just fits.
    const int fitting = FloorToInt((own.Size().x + _wiring.spacing.x) / pitch.x + 1e-3f);
    const int columns = _wiring.columns > 0 ? _wiring.columns : std::max(fitting, 1);
    const int rows = (static_cast<int>(children.size()) + columns - 1) / columns;
    const Vector2 block = Vector2(columns, rows) * pitch - _wiring.spacing;
    const Vector2 first = (own.Size() - block) * FromTop(_wiring.alignment) + _wiring.cellSize / 2.0f;
    int index = 0;
    for (RectTransform* child : children) {
        child->SetSize(_wiring.cellSize);
        PlaceChild(*child, first + Vector2(index % columns, index / columns) * pitch);
        ++index;
    }
}

} // namespace engine
