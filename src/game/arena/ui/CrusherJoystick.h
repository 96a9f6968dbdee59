#pragma once

#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
}

namespace game {

/// The ring that appears under the finger, and the knob that follows the drag.
class CrusherJoystick : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::GameObject> canvas;         ///< The screen canvas, whose scale is pixels to a unit.
        engine::Ref<engine::RectTransform> outJoystick; ///< The ring, anchored at the screen's bottom left.
        engine::Ref<engine::RectTransform> inJoystick;  ///< The knob, centred in the ring.
    };
    explicit CrusherJoystick(Wiring wiring) : _wiring(std::move(wiring)) {}

    static CrusherJoystick* Instance() { return _instance; }

    void OnTouchStart(engine::Vector2 screenPosition);
    void OnTouch(engine::Vector2 screenPosition) const;
    void OnTouchEnd() const { Hide(); }
    void Hide() const;

private:
    void OnCreate() override;
    engine::Vector2 ToCanvas(engine::Vector2 screenPosition) const;

    static inline engine::Ref<CrusherJoystick> _instance;
    Wiring _wiring;
    engine::Vector2 _touchStartPos; ///< Canvas units, as is the reach.
    float _reach = 0;
};

} // namespace game
