/*
 * Turns pointer events into scale tweens on one target. Press, release and exit differ only in the
 * scale, duration and curve they hand to ScaleTo.
 */
#include "game/common/ButtonScaler.h"

#include "engine/tween/Tween.h"

namespace game {

using engine::Tween;

void ButtonScaler::OnCreate()
{
    if (!_wiring.targetTransform)
        _wiring.targetTransform = Host();
}

void ButtonScaler::OnDestroy()
{
    Tween::KillAll(_wiring.targetTransform);
}

void ButtonScaler::OnPointerDown(const engine::PointerEventData& /*eventData*/)
{
    ScaleTo(_wiring.pointerDownScale, _wiring.pointerDownDuration, _wiring.pointerDownEase);
}

void ButtonScaler::OnPointerUp(const engine::PointerEventData& /*eventData*/)
{
    ScaleTo(_wiring.pointerUpScale, _wiring.pointerUpDuration, _wiring.pointerUpEase);
}

void ButtonScaler::OnPointerExit(const engine::PointerEventData& /*eventData*/)
{
    // Leaving returns to the released scale, so a press dragged off the button does not stay
    // squashed.
    ScaleTo(_wiring.pointerUpScale, _wiring.pointerExitDuration, _wiring.pointerExitEase);
}

void ButtonScaler::ScaleTo(engine::Vector2 scale, float duration, const engine::Curve& ease)
{
    if (!_wiring.isEnabled)
        return;
    // Ends the earlier tween, or a quick tap would have press and release driving the same scale
    // at once.
    Tween::KillAll(_wiring.targetTransform);
    // Depth follows the width: a press goes to 0.95, 0.9, 0.95 by default.
    Tween::Scale(*_wiring.targetTransform, {scale.x, scale.y, scale.x}, duration).SetEase(ease).SetUnscaled();
}

} // namespace game
