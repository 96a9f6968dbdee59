/*
 * Turns a drag into at most one swipe: the start position is kept, each move is measured against
 * it, and the first clear direction ends the watch until the next drag begins.
 */
#include "game/common/UIDragAndDrop.h"

namespace game {

namespace {
/// How far a swipe may stray from its axis, in degrees.
constexpr float ANGLE_TOLERANCE = 10;
} // namespace

void UIDragAndDrop::OnBeginDrag(const engine::PointerEventData& eventData)
{
    _isDrag = true;
    _startPosition = eventData.position;
}

void UIDragAndDrop::OnDrag(const engine::PointerEventData& eventData)
{
    if (!_isDrag || !_activeInput)
        return;
    const SwipeDirection direction = Evaluate(eventData.position - _startPosition);
    if (direction == SwipeDirection::None)
        return;
    // Cleared before the event, so further moves of this drag stay silent.
    _isDrag = false;
    OnActionSwipe.Raise(direction);
}

void UIDragAndDrop::OnEndDrag(const engine::PointerEventData& /*eventData*/)
{
    _isDrag = false;
}

SwipeDirection UIDragAndDrop::Evaluate(engine::Vector2 travel) const
{
    const engine::Vector2 distance = glm::abs(travel);
    // 0 degrees is level and 90 upright. With the default thresholds, a travel of (-160, 20) has a
    // steepness of about 7, which is under 10, and 160 reaches 150: the result is Right.
    const float steepness = std::atan2(distance.y, distance.x) * engine::RAD_TO_DEG;
    if (distance.y >= _wiring.verticalThreshhold && steepness > 90 - ANGLE_TOLERANCE)
        return travel.y > 0 ? SwipeDirection::Down : SwipeDirection::Up;
    if (distance.x >= _wiring.horizontalThreshhold && steepness < ANGLE_TOLERANCE)
        return travel.x <= 0 ? SwipeDirection::Right : SwipeDirection::Left;
    return SwipeDirection::None;
}

} // namespace game
