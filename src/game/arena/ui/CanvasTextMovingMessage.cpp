/*
 * Slides a message by stepping a coroutine through the curve, one position per frame, and then
 * puts it back at progress 0.
 */
#include "game/arena/ui/CanvasTextMovingMessage.h"

#include "engine/canvas/RectTransform.h"
#include "engine/core/Time.h"

namespace game {

void CanvasTextMovingMessage::Show()
{
    // A repeated call restarts the slide; two running at once would fight over the position.
    StopAllCoroutines();
    StartCoroutine(Slide());
}

void CanvasTextMovingMessage::ForceHide()
{
    StopAllCoroutines();
    SetTime(0);
}

engine::Routine CanvasTextMovingMessage::Slide()
{
    for (float t = 0; t < _wiring.time; t += engine::Time::DeltaTime()) {
        SetTime(t);
        co_await engine::NextFrame();
    }
    SetTime(0);
}

void CanvasTextMovingMessage::SetTime(float seconds) const
{
    // With a time of 2, half a second evaluates the curve at 0.25.
    const float shown = _wiring.moveCurve.Evaluate(seconds / _wiring.time);
    _wiring.rect->SetAnchoredPosition(engine::Lerp(_wiring.posHide, _wiring.posShow, shown));
}

} // namespace game
