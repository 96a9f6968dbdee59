/*
 * Turns one finger's drag into a steering vector: the touch callbacks record where it came down
 * and where it is now, and InputVector returns the difference, with screen y laid on the world's z
 * axis.
 */
#include "game/arena/creature/CrusherInputService.h"

#include "engine/canvas/EventSystem.h"
#include "engine/input/Input.h"
#include "game/arena/ui/CrusherJoystick.h"

namespace game {

engine::Vector3 CrusherInputService::InputVector()
{
    const engine::Vector2 drag = _progressTouchPosition - _startTouchPosition;
    return {drag.x, 0, drag.y};
}

void CrusherInputService::OnTouchStart(const engine::PointerEventData& pointer)
{
    _fingerId = pointer.pointerId;
    _startTouchPosition = _progressTouchPosition = pointer.position;
    if (CrusherJoystick* joystick = CrusherJoystick::Instance())
        joystick->OnTouchStart(pointer.position);
}

void CrusherInputService::OnTouch()
{
    // Other fingers are passed over; if this one isn't listed, the last known position stands.
    for (const engine::Touch& touch : engine::Input::Touches())
        if (touch.fingerId == _fingerId)
            _progressTouchPosition = touch.position;
    if (CrusherJoystick* joystick = CrusherJoystick::Instance())
        joystick->OnTouch(_progressTouchPosition);
}

void CrusherInputService::OnTouchEnd()
{
    // Equal points make the drag zero, which CrusherPlayerInputHandler takes as no input.
    _startTouchPosition = _progressTouchPosition = {};
    if (CrusherJoystick* joystick = CrusherJoystick::Instance())
        joystick->OnTouchEnd();
}

} // namespace game
