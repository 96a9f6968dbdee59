#pragma once

// The parts of a level that change with its style.

#include "engine/scene/Component.h"

namespace engine {
class Material;
class MeshRenderer;
} // namespace engine

namespace game {

struct StyleConfig;

class CustomizableElement : public engine::Component {
public:
    virtual void SetStyle(const StyleConfig& /*config*/) {}
};

/// A picture behind the level, shown only by the styles that have one.
class CustomizableBackground : public CustomizableElement {
public:
    void SetStyle(const StyleConfig& config) override;
};

class CustomizableRoad : public CustomizableElement {
public:
    void SetStyle(const StyleConfig& config) override;
};

class CustomizableIslandSegment : public CustomizableElement {
public:
    void SetStyle(const StyleConfig& config) override;
};

class CustomizableWater : public CustomizableElement {
public:
    void SetStyle(const StyleConfig& config) override;
};

/// A part of the finish path that may light up.
class CustomizableFinish : public CustomizableElement {
public:
    virtual void SetState(bool state) = 0;

protected:
    explicit CustomizableFinish(engine::Ref<engine::MeshRenderer> meshRenderer) : _meshRenderer(meshRenderer) {}

    engine::Ref<engine::MeshRenderer> _meshRenderer;
    std::shared_ptr<engine::Material> _activeMaterial;
    std::shared_ptr<engine::Material> _inactiveMaterial;
};

/// A multiplier cylinder, unlit until the creature reaches it.
class CustomizableFinishCylinder : public CustomizableFinish {
public:
    struct Wiring {
        engine::Ref<engine::MeshRenderer> meshRenderer;
        int index = 0; ///< Into the style's circle materials.
    };
    explicit CustomizableFinishCylinder(Wiring wiring) : CustomizableFinish(wiring.meshRenderer), _index(wiring.index)
    {}

    void SetStyle(const StyleConfig& config) override;
    void SetState(bool state) override;

private:
    int _index;
};

class CustomizableFinishPlatform : public CustomizableFinish {
public:
    struct Wiring {
        engine::Ref<engine::MeshRenderer> meshRenderer;
    };
    explicit CustomizableFinishPlatform(Wiring wiring) : CustomizableFinish(wiring.meshRenderer) {}

    void SetStyle(const StyleConfig& config) override;
    void SetState(bool /*state*/) override {}
};

} // namespace game
