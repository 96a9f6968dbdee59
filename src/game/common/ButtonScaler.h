/*
 * Declares the press effect and its tunable values. The wiring's defaults make it usable without
 * any setup, and the pointer handlers are called by the event system.
 */
#pragma once

#include "engine/canvas/EventSystem.h"
#include "engine/math/Curve.h"

namespace game {

/// Squashes a button while it is pressed, in real time.
class ButtonScaler : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IPointerExitHandler {
public:
    struct Wiring {
        engine::Ref<engine::GameObject> targetTransform; ///< The scaler's own object when left out.
        bool isEnabled = true;
        engine::Curve pointerDownEase = engine::Curve::Smooth({{0, 0}, {1, 1}});
        float pointerDownDuration = 0.06f;
        // Overshoots before it settles: released from a height of 0.9, the button reaches 0.9 +
        // 0.1 * 1.35 = 1.035 after 0.11 s of the 0.2 s, then returns to 1.
        engine::Curve pointerUpEase = engine::Curve::Smooth({{0, 0}, {0.55f, 1.35f}, {1, 1}});
        float pointerUpDuration = 0.2f;
        // Copies the press curve, including one set by the wiring, because members are initialized
        // in order; it has to stay declared below pointerDownEase.
        engine::Curve pointerExitEase = pointerDownEase;
        float pointerExitDuration = 0.1f;
        engine::Vector2 pointerDownScale{0.95f, 0.9f};
        engine::Vector2 pointerUpScale{1, 1};
    };
    ButtonScaler() = default;
    explicit ButtonScaler(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// Whether presses scale the button.
    void SetIsEnabled(bool isEnabled) { _wiring.isEnabled = isEnabled; }

    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;
    void OnPointerExit(const engine::PointerEventData& eventData) override;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void ScaleTo(engine::Vector2 scale, float duration, const engine::Curve& ease);

    Wiring _wiring;
};

} // namespace game
