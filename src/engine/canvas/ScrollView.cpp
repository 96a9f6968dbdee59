/*
 * Moves the content by the finger's steps, then by a glide that starts from the last step and
 * shrinks with each update; SetOffset keeps both within the content.
 */
#include "engine/canvas/ScrollView.h"

namespace engine {

namespace {

constexpr float GLIDE_KEPT_PER_STEP = 0.94f;
constexpr float MIN_GLIDE = 0.5f;

} // namespace

void ScrollView::SetOffset(float offset)
{
    // Content shorter than the view gives 0 and stays at the top.
    const float range = std::max(Content().Size().y - RectTransform::Of(Host()).Size().y, 0.0f);
    Content().SetAnchoredPosition({Content().AnchoredPosition().x, Clamp(offset, 0.0f, range)});
}

void ScrollView::OnDrag(const PointerEventData& eventData)
{
    const RectTransform& view = RectTransform::Of(Host());
    // Converting both points cancels the view's position and leaves the move in its own units.
    _lastMove = view.ScreenToLocal(eventData.position).y - view.ScreenToLocal(eventData.position - eventData.delta).y;
    _glide = 0;
    SetOffset(Offset() + _lastMove);
}

void ScrollView::OnEndDrag(const PointerEventData&)
{
    _glide = _lastMove;
}

void ScrollView::OnUpdate()
{
    // A finger that rests for a few steps before it lifts flings nothing.
    _lastMove /= 2;
    _glide = std::abs(_glide) < MIN_GLIDE ? 0 : _glide * GLIDE_KEPT_PER_STEP;
    SetOffset(Offset() + _glide);
}

} // namespace engine
