/*
 * Fades a message in and out along half a sine wave; showing it again restarts the fade from
 * transparent.
 */
#include "game/services/screens/CanvasTextMessage.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/core/Time.h"

namespace game {

void CanvasTextMessage::OnCreate()
{
    // Read before SetAlpha(0) overwrites it: the plate's own alpha is the peak of its fade.
    _backA = _wiring.back->Alpha();
    SetAlpha(0);
}

void CanvasTextMessage::Show()
{
    StopAllCoroutines();
    StartCoroutine(Fade());
}

void CanvasTextMessage::ForceHide()
{
    StopAllCoroutines();
    SetAlpha(0);
}

engine::Routine CanvasTextMessage::Fade()
{
    for (float t = 0; t < _wiring.time; t += engine::Time::DeltaTime()) {
        // With a time of 2, alpha is 0 at the start, 1 after one second and about 0.71 after 1.5.
        SetAlpha(std::sin(engine::PI * t / _wiring.time));
        co_await engine::EndOfFrame();
    }
    SetAlpha(0);
}

void CanvasTextMessage::SetAlpha(float alpha) const
{
    _wiring.back->SetAlpha(_backA * alpha);
    if (_wiring.text)
        _wiring.text->SetAlpha(alpha);
}

} // namespace game
