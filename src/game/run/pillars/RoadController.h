#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Material;
class MeshRenderer;
} // namespace engine

namespace game {

/// A stretch of the pillars run's road that takes a darkened colour.
struct TintedRoad {
    engine::Ref<engine::MeshRenderer> meshRenderer;
    float darkCoefficient = 0; ///< How far the colour moves toward black, 0..1.
    std::shared_ptr<engine::Material> material;

    /// Fills every material slot with one tinted copy of the material.
    void SetColor(engine::Color color) const;
};

/// A plain piece of road before the pillars.
class RoadController : public engine::Component {
public:
    using Wiring = TintedRoad;
    explicit RoadController(Wiring wiring) : _wiring(std::move(wiring)) {}

    void SetColor(engine::Color color) { _wiring.SetColor(color); }

private:
    Wiring _wiring;
};

} // namespace game
