#pragma once

#include "engine/tween/Tween.h"
#include "game/run/obstacles/Obstacle.h"

namespace game {

class VfxService;

class IThrowable {
public:
    virtual ~IThrowable() = default;
    virtual void Throw() = 0;
};

/// Something that leaves its volley's line for a point of its own.
class IBifurcationable {
public:
    virtual ~IBifurcationable() = default;
    /// `position` is an offset in x and y, reached within `moveTime` seconds.
    virtual void SetBifurcationParameters(engine::Vector3 position, float moveTime) = 0;
    virtual void StartBifurcation() = 0;
};

/// A pooled projectile, on the weapons' layer: it flies an arc, then straight on while it spreads. Deactivation ends a
/// flight with an explosion.
class Bullet : public engine::Component, public IDamager, public IThrowable, public IBifurcationable {
public:
    struct Wiring {
        float speed = 20; ///< Both the arc's progress and the straight flight's units, per second.
        engine::Curve parabolicTrajectory = engine::Curve::Constant(1); ///< The world height over the arc's progress.
        float disposeTime = 1;
    };
    explicit Bullet(Wiring wiring) : _wiring(std::move(wiring)) {}

    void Init(int damage, engine::Vector3 offset, engine::Vector3 finalScale);

    float Damage() const override { return _damage; }
    void Throw() override;
    void SetBifurcationParameters(engine::Vector3 position, float moveTime) override;
    void StartBifurcation() override;

private:
    void OnCreate() override;
    void OnDisable() override;

    void SpawnTrail();
    engine::Routine DisposeRoutine();
    engine::Routine ThrowRoutine();
    engine::Routine BifurcationRoutine();

    Wiring _wiring;
    engine::Ref<VfxService> _vfxService;
    engine::Vector3 _offset;
    engine::Vector3 _destinationPosition;
    float _bifurcationMoveTime = 0;
    engine::Vector3 _finalScale = engine::Vec::One;
    float _damage = 0;
    float _time = 0; ///< The arc's progress; above 1 once it is over.
    bool _isFlying = false;
    engine::Sequence _moveSequence;
    engine::RoutineHandle _bifurcationRoutine;
};

} // namespace game
