#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

namespace engine {

/// Takes the models below its object out of the world, to be shown inside a canvas instead (see CanvasBatch::stage).
/// They are placed in the stage's own space and seen from -z, whatever the stage's pose, in daylight and without fog.
class PreviewStage : public Component {
public:
    struct Wiring {
        Vector3 target;         ///< The point in the middle of the area.
        float viewHeight = 3;   ///< How many units the area's height spans at the target. Models may reach beyond it.
        float pitch = 15;       ///< Degrees by which the view looks down.
        float fieldOfView = 25; ///< Degrees over the area's height.
    };
    PreviewStage() = default;
    explicit PreviewStage(Wiring wiring) : _wiring(wiring) {}

    const Wiring& Framing() const { return _wiring; }

private:
    Wiring _wiring;
};

} // namespace engine
