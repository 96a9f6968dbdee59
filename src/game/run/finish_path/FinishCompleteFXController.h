#pragma once

#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// The confetti where the finish ride ends.
class FinishCompleteFXController : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::ParticleSystem> mainLeft;
        engine::Ref<engine::ParticleSystem> mainRight;
        // Turned the way that the place faces.
        engine::Ref<engine::ParticleSystem> left;
        engine::Ref<engine::ParticleSystem> right;
    };
    explicit FinishCompleteFXController(Wiring wiring) : _wiring(wiring) {}

    void ActivateOn(engine::GameObject& parent);

private:
    Wiring _wiring;
};

} // namespace game
