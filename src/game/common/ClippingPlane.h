#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Renderer;
}

namespace game {

/// Cuts renderers off at the plane through its object that faces the object's up, as that stands at the start.
class ClippingPlane : public engine::Component {
public:
    struct Wiring {
        std::vector<engine::Ref<engine::Renderer>> clippedObjects;
    };
    explicit ClippingPlane(Wiring wiring) : _wiring(std::move(wiring)) {}

private:
    void OnStart() override;

    Wiring _wiring;
};

} // namespace game
