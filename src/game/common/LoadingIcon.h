#pragma once

#include "engine/core/Time.h"
#include "engine/scene/Component.h"

namespace game {

/// The spinner of a loading screen.
class LoadingIcon : public engine::Component {
public:
    struct Wiring {
        float rotationSpeed = -270; ///< Degrees per second.
    };
    explicit LoadingIcon(Wiring wiring) : _wiring(wiring) {}

private:
    void OnUpdate() override { Host().Rotate({0, 0, _wiring.rotationSpeed * engine::Time::DeltaTime()}); }

    Wiring _wiring;
};

} // namespace game
