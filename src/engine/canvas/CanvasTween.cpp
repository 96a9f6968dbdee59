/*
 * Builds tweens that animate canvas properties, each from a getter, a setter, a target value and a
 * duration. Nothing is changed here directly: the setters run when the tween calls them, so each
 * step goes through the component's own setter.
 */
#include "engine/canvas/CanvasTween.h"

#include "engine/canvas/Image.h"

namespace engine {

namespace {

// Serves graphics and groups alike, as both have `Alpha` and `SetAlpha`.
template<class T>
Tween FadeAlpha(T& target, float alpha, float duration)
{
    return Tween::To(
        target, [&target] { return target.Alpha(); }, [&target](float value) { target.SetAlpha(value); }, alpha,
        duration);
}

} // namespace

Tween CanvasTween::Fade(Graphic& graphic, float alpha, float duration)
{
    return FadeAlpha(graphic, alpha, duration);
}

Tween CanvasTween::Fade(CanvasGroup& group, float alpha, float duration)
{
    return FadeAlpha(group, alpha, duration);
}

Tween CanvasTween::Tint(Graphic& graphic, Color color, float duration)
{
    return Tween::To(
        graphic, [&graphic] { return graphic.GetColor(); }, [&graphic](Color value) { graphic.SetColor(value); }, color,
        duration);
}

Tween CanvasTween::Fill(Image& image, float amount, float duration)
{
    return Tween::To(
        image, [&image] { return image.FillAmount(); }, [&image](float value) { image.SetFillAmount(value); }, amount,
        duration);
}

Tween CanvasTween::AnchoredMove(RectTransform& rect, Vector2 to, float duration)
{
    // The tween is given the host object, not the rectangle, so the functions hold their own
    // reference to the rectangle.
    const Ref<RectTransform> target(rect);
    return Tween::To(
        rect.Host(), [target] { return target->AnchoredPosition(); },
        [target](Vector2 value) { target->SetAnchoredPosition(value); }, to, duration);
}

Tween CanvasTween::AnchoredMove(RectTransform& rect, Axis axis, float to, float duration)
{
    const Ref<RectTransform> target(rect);
    const int index = axis == Axis::X ? 0 : 1;
    const auto set = [target, index](float value) {
        // Reads the position afresh at each step and replaces one coordinate, so the other axis
        // can move independently meanwhile. An x value of 55 turns (40, 7) into (55, 7).
        Vector2 position = target->AnchoredPosition();
        position[index] = value;
        target->SetAnchoredPosition(position);
    };
    return Tween::To(
        rect.Host(), [target, index] { return target->AnchoredPosition()[index]; }, set, to, duration);
}

} // namespace engine
