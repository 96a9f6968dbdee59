#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/tween/Ease.h"

namespace game {

/// Pays a reward as a show: coins pop up from a point in the level, drop, and fly to the counter, each adding its share
/// as it arrives.
class MoneyParticles : public engine::Component {
public:
    struct Settings {
        int ParticlesCount = 1;
        engine::Ref<engine::GameObject> GenerationPoint; ///< Where the coins start, and their parent.
        float GenerationSpreadCoefficient = 1;
        float LaunchDelay = 0; ///< Seconds between two coins.
        float PhasesDelay = 0;
        float JumpHeight = 1;
        float MinJumpHeightCoeff = 0;
        float JumpDuration = 0; ///< Of a jump of the full height.
        engine::Ease JumpEase = engine::Ease::OutQuad;
        engine::Vector3 JumpRotation{0, 270, 90};
        float FallOffset = 0;
        float FallDuration = 0;
        engine::Ease FallEase = engine::Ease::OutQuad;
        engine::Vector3 FallRotation{45, 0, 90};
        float ToCounterDuration = 1;
        engine::Vector3 ToCounterRotation{45, 450, 90};
        engine::Vector3 ToCounterScale{0.7f};
    };
    struct Wiring {
        engine::Template moneyPrefab;
        Settings settings;
    };
    explicit MoneyParticles(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// The whole reward has been paid.
    engine::Event<> OnComplete;

    /// Splits the reward among the coins. The component must have been enabled.
    void Init(int reward);
    /// Starts the show toward an element of the screen's interface.
    virtual void Activate(engine::GameObject& targetTransform);

protected:
    virtual void OnParticleComplete(engine::GameObject& particle);
    int PoolSize() const { return static_cast<int>(_preparedMoneyObjects.size()); }

private:
    void OnEnable() override;

    engine::Vector3 GetStartPoint() const;
    engine::Vector3 GetCounterPoint() const;
    engine::Routine LaunchParticles();
    void StartMotion(engine::GameObject& particle);
    engine::Routine FlyToCounter(engine::Ref<engine::GameObject> particle);

    Wiring _wiring;
    std::vector<engine::Ref<engine::GameObject>> _preparedMoneyObjects;
    int _completedCount = 0;
    int _objectCost = 0;
    int _unusedCost = 0;
    engine::Ref<engine::GameObject> _targetTransform;
};

/// Money particles that also make the counter's icon pulse while they are on their way.
class CrusherMoneyParticles : public MoneyParticles {
public:
    using MoneyParticles::MoneyParticles;

    float MoneyLinkDelay = 1; ///< Seconds from the launch until the counter expects the coins.

    void Activate(engine::GameObject& targetTransform) override;

private:
    void OnParticleComplete(engine::GameObject& particle) override;
    engine::Routine AnnounceCoins();
};

} // namespace game
