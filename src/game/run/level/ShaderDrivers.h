#pragma once

// Small components that feed shader properties, for a prop's looks.

#include "engine/render/Renderer.h"

namespace game {

/// Tells the materials on and below its object their vertical extent, and how far to blend over it.
class BlendTextures : public engine::Component {
public:
    struct Wiring {
        float customMaxHeightValue = 0; ///< When above 0, the world height that stands for the top.
    };
    explicit BlendTextures(Wiring wiring) : _wiring(wiring) {}

    void Init();
    void SetBlend(float value);

private:
    void Write(engine::PropertyId property, float value) const;

    Wiring _wiring;
    std::vector<engine::Ref<engine::MeshRenderer>> _mrs;
};

/// Swings the fill of some materials between two values.
class PingPongDissolve : public engine::Component {
public:
    struct Wiring {
        float minValue = 0;
        float maxValue = 1;
        float freq = 1; ///< Radians a second.
        engine::MaterialList mat;
        float fill = 0; ///< At the start.
        float phase = 0;
    };
    explicit PingPongDissolve(Wiring wiring) : _wiring(std::move(wiring)) {}

private:
    void OnStart() override { SetFill(_wiring.fill); }
    void OnUpdate() override;
    void SetFill(float fill) const;

    Wiring _wiring;
};

/// Dissolves its renderer and brings it back, endlessly.
class DissolveSphere : public engine::Component {
private:
    void OnStart() override;
    void OnUpdate() override;

    std::shared_ptr<engine::Material> _mat;
};

} // namespace game
