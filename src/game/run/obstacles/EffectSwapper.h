#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Shows one of two effects, by the way a rotor turns.
class EffectSwapper : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::GameObject> left;
        engine::Ref<engine::GameObject> right; ///< Shown while the root's z angle falls.
        engine::Ref<engine::GameObject> root;
    };
    explicit EffectSwapper(Wiring wiring) : _wiring(wiring) {}

private:
    void OnStart() override;
    void OnUpdate() override;

    Wiring _wiring;
    float _previousRotationZ = 0;
};

} // namespace game
