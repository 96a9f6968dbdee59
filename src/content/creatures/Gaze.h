#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

namespace content {

/// Has a head turn its eyes up while the camera is not in front of it, so that its pupils are seen from every side.
class Gaze : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::Animator> animator;
        engine::Ref<engine::GameObject> face;
    };

    explicit Gaze(Wiring wiring) : _wiring(std::move(wiring)) {}

private:
    void OnUpdate() override;

    Wiring _wiring;
};

} // namespace content
