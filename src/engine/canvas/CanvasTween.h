#pragma once

#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

/// Tweens of canvas values. A rectangle's tweens have its object as their target, like moves and scales; the others
/// have the component.
struct CanvasTween {
    static Tween Fade(Graphic& graphic, float alpha, float duration);
    static Tween Fade(CanvasGroup& group, float alpha, float duration);
    static Tween Tint(Graphic& graphic, Color color, float duration);
    static Tween Fill(Image& image, float amount, float duration);
    static Tween AnchoredMove(RectTransform& rect, Vector2 to, float duration);
    static Tween AnchoredMove(RectTransform& rect, Axis axis, float to, float duration);
};

} // namespace engine
