/*
 * Declares a shrinking effect that runs on a StartScale call and is killed when the component is
 * disabled.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace game {

/// Scales objects away and then deactivates them.
class DisableWithScale : public engine::Component {
public:
    // By default the axis goes to 0; with ShouldScale off, AxisValue is ignored.
    struct AxisScaleSettings {
        bool ShouldScale = true;
        float AxisValue = 0;
    };
    struct Wiring {
        std::vector<engine::Ref<engine::GameObject>> objectsToScale;
        engine::Curve animationCurve = engine::Curve::Linear({{0, 0}, {1, 1}});
        // Shared by all objects, so that they finish together whatever their size.
        float scaleDuration = 0.3f;
        AxisScaleSettings xScale, yScale, zScale;
    };
    explicit DisableWithScale(Wiring wiring) : _wiring(std::move(wiring)) {}

    void StartScale();

private:
    void OnDisable() override { _sequence.Kill(); }

    Wiring _wiring;
    engine::Sequence _sequence;
};

} // namespace game
