#pragma once

#include "engine/scene/Component.h"

namespace engine {
class MeshRenderer;
}

namespace game {

/// Morphs the cone that is left of a broken pillar.
class ConeBlendShapeController : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::MeshRenderer> skinnedMesh;
        float startValue = 0;
        float finishValue = 100;
        int blendShapeIndex = 0;
        float speed = 4; ///< The morph takes 1 / speed seconds.
    };
    explicit ConeBlendShapeController(Wiring wiring) : _wiring(wiring) {}

    /// Replaces a running morph.
    void StartBlendShapeAnimation(engine::Action onComplete);

private:
    engine::Routine Animate(engine::Action onComplete);

    Wiring _wiring;
    engine::RoutineHandle _animation;
};

} // namespace game
