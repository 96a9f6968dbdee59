/*
 * Clamps the position in the camera state that PostProcess receives, each axis on its own, and
 * writes it back into that state. An axis with default settings stays free.
 */
#pragma once

#include "engine/camera/VirtualCamera.h"

namespace game {

/// Keeps the virtual camera beside it inside a box.
class LockCameraInBorders : public engine::CameraExtension {
public:
    struct AxisConstraint {
        bool ShouldLock = false;
        float MinConstraintValue = 0;
        float MaxConstraintValue = 0;

        float Apply(float value) const
        {
            // With borders -5 and 5, a locked axis turns 7 into 5; an unlocked one keeps 7.
            return ShouldLock ? engine::Clamp(value, MinConstraintValue, MaxConstraintValue) : value;
        }
    };
    struct Wiring {
        AxisConstraint xAxisBorders;
        AxisConstraint yAxisBorders;
        AxisConstraint zAxisBorders;
    };
    explicit LockCameraInBorders(Wiring wiring) : _wiring(wiring) {}

    void PostProcess(engine::CameraState& state) override
    {
        // Only the position is replaced.
        state.position = {_wiring.xAxisBorders.Apply(state.position.x), _wiring.yAxisBorders.Apply(state.position.y),
                          _wiring.zAxisBorders.Apply(state.position.z)};
    }

private:
    Wiring _wiring;
};

} // namespace game
