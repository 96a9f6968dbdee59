#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace game {

class Bullet;
class ICoroutineRunnerService;
class ProjectilesBifurcator;
struct SecondFinishConfig;

/// Throws volleys of pooled bullets from the creature's mouth during the pillars run.
class Thrower : public engine::Component {
public:
    struct Wiring {
        int defaultBulletCount = 12;
        engine::Template bulletPrefab;
        engine::Ref<ProjectilesBifurcator> bifurcator;
        engine::Vector3 offsetVector{0, 0, 3}; ///< From a bullet's start to the end of its arc.
    };
    explicit Thrower(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// After each volley.
    engine::Event<> OnBulletThrowed;

    /// Reads the player's upgrades and fills a new pool. The first volley comes `delay` seconds after StartThrow.
    void Initialize(ICoroutineRunnerService& coroutineRunnerService, std::shared_ptr<const SecondFinishConfig> config,
                    engine::GameObject& bulletSpawnPoint, float delay);
    void StartThrow();
    void StopThrow();
    /// True when no bullet is in flight.
    bool AreAllBulletsReachTarget() const;

private:
    void OnDisable() override { StopThrow(); }
    void OnDestroy() override { DestroyPool(); }

    engine::Routine ThrowRoutine();
    void ThrowVolley();
    Bullet& TakeBullet();
    Bullet& AddBullet();
    void DestroyPool();

    Wiring _wiring;
    float _delay = 0;
    int _damage = 1;
    int _projectilesBirfucationUpgradesCount = 1;
    engine::Ref<engine::GameObject> _bulletSpawnPoint;
    std::shared_ptr<const SecondFinishConfig> _config;
    engine::Ref<ICoroutineRunnerService> _coroutineRunnerService;
    std::vector<engine::Ref<Bullet>> _bulletPool;
    engine::RoutineHandle _throwRoutine;
};

} // namespace game
