#pragma once

#include "engine/scene/Component.h"

namespace engine {
class ParentConstraint;
class ParticleSystem;
} // namespace engine

namespace game {

/// What an effect's size multiplies: the size that it was made with, or a unit size.
enum class SizeBasis { OwnSize, Unit };

class IVfx {
public:
    virtual ~IVfx() = default;
    virtual void Dispose() = 0;
    virtual void Play() = 0;
    virtual bool ShouldUsePool() const = 0;
};

/// A short particle effect that retires itself once it has been played: back to its pool, or destroyed.
class Vfx : public engine::Component, public IVfx {
public:
    struct Wiring {
        float secondsToDestroy = 1; ///< Real time, so that slow motion does not stretch it.
        bool shouldUsePool = false;
    };
    explicit Vfx(Wiring wiring) : _wiring(wiring) {}

    void Play() override;
    /// Schedules the retirement.
    void Dispose() override;
    bool ShouldUsePool() const override { return _wiring.shouldUsePool; }

    /// Pins the effect to `parent` until it is disabled, if it has a ParentConstraint.
    Vfx& SetParentConstraint(engine::GameObject& parent);
    Vfx& SetSize(float multiplier, SizeBasis basis);

private:
    void OnCreate() override;
    void OnDisable() override;

    Wiring _wiring;
    engine::Ref<engine::ParticleSystem> _particleSystem;
    engine::Ref<engine::ParentConstraint> _constraint;
    engine::Vector3 _startSize = engine::Vec::One;
};

} // namespace game
