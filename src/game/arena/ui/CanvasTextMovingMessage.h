#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
}

namespace game {

/// A message that slides in and out again along a curve.
class CanvasTextMovingMessage : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::RectTransform> rect;
        engine::Vector2 posHide, posShow;
        engine::Curve moveCurve; ///< Over the show's progress: 0 is hidden and 1 is shown.
        float time = 2;          ///< Seconds.
    };
    explicit CanvasTextMovingMessage(Wiring wiring) : _wiring(std::move(wiring)) {}

    void Show();
    void ForceHide();

private:
    void OnCreate() override { SetTime(0); }
    void OnDisable() override { ForceHide(); }

    engine::Routine Slide();
    void SetTime(float seconds) const;

    Wiring _wiring;
};

} // namespace game
