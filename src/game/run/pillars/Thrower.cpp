/*
 * Fires volleys from a pool, one bullet for each point of the bifurcator. Initialize must come
 * before StartThrow, because the routine relies on the config, spawn point and spread it sets. The
 * active flag of a bullet's object is the pool's only bookkeeping: active means in flight,
 * inactive means free to take.
 */
#include "game/run/pillars/Thrower.h"

#include "game/config/SecondFinishConfig.h"
#include "game/hub/ICoroutineRunnerService.h"
#include "game/player/TinyPlayerData.h"
#include "game/run/pillars/Bullet.h"
#include "game/run/pillars/ProjectilesBifurcator.h"
#include "game/services/GameSceneReferences.h"

namespace game {

void Thrower::Initialize(ICoroutineRunnerService& coroutineRunnerService,
                         std::shared_ptr<const SecondFinishConfig> config, engine::GameObject& bulletSpawnPoint,
                         float delay)
{
    _coroutineRunnerService = coroutineRunnerService;
    _config = std::move(config);
    _bulletSpawnPoint = bulletSpawnPoint;
    _delay = delay;
    _projectilesBirfucationUpgradesCount = TinyPlayerData::ProjectilesBirfucationUpgradesCount();
    _damage = TinyPlayerData::DamageUpgradesCount();
    _wiring.bifurcator->Initialize(_projectilesBirfucationUpgradesCount);

    // AddBullet reads the config, damage and upgrade count, so they are set above. Dropping the
    // old pool keeps bullets with earlier values out of the new one.
    DestroyPool();
    for (int i = 0; i < _wiring.defaultBulletCount; ++i)
        AddBullet();
}

void Thrower::StartThrow()
{
    StopThrow();
    _throwRoutine = _coroutineRunnerService->StartCoroutine(ThrowRoutine());
}

void Thrower::StopThrow()
{
    _throwRoutine.Stop();
}

bool Thrower::AreAllBulletsReachTarget() const
{
    // Also true for an empty pool, and between volleys while the routine still runs, so it doesn't
    // mean that throwing has ended.
    return std::ranges::none_of(_bulletPool, [](const Bullet* bullet) { return bullet->Host().IsActiveSelf(); });
}

engine::Routine Thrower::ThrowRoutine()
{
    co_await engine::Seconds(_delay);
    // The loop has no exit of its own; it runs until StopThrow, which OnDisable also calls.
    for (;;) {
        ThrowVolley();
        co_await engine::Seconds(_config->DelayBetweenShots);
    }
}

void Thrower::ThrowVolley()
{
    for (const engine::Vector3& spreadPoint : _wiring.bifurcator->Points()) {
        Bullet& bullet = TakeBullet();
        bullet.Host().SetPosition(_bulletSpawnPoint->Position());
        bullet.SetBifurcationParameters(spreadPoint, _config->MoveTime);
        // Activating the bullet also marks it as taken. Without it the next TakeBullet in this
        // loop could return the same one.
        bullet.Host().SetActive(true);
        bullet.Throw();
        bullet.StartBifurcation();
    }
    OnBulletThrowed.Raise();
}

Bullet& Thrower::TakeBullet()
{
    const auto idle =
        std::ranges::find_if(_bulletPool, [](const Bullet* bullet) { return !bullet->Host().IsActiveSelf(); });
    // With 12 bullets and volleys of 5, a third volley thrown while the first 10 still fly takes
    // the last 2 and adds 3.
    return idle != _bulletPool.end() ? **idle : AddBullet();
}

Bullet& Thrower::AddBullet()
{
    Bullet& bullet = _wiring.bulletPrefab.Instantiate<Bullet>(&GameSceneReferences::GameRoot());
    bullet.Host().SetActive(false);
    bullet.Init(_damage, _wiring.offsetVector, _config->GetProjectileFinalScale(_projectilesBirfucationUpgradesCount));
    _bulletPool.emplace_back(bullet);
    return bullet;
}

void Thrower::DestroyPool()
{
    // Emptying the member first leaves no destroyed bullets in the pool. Refs that are already
    // null are passed over.
    for (const Bullet* bullet : std::exchange(_bulletPool, {}))
        if (bullet)
            bullet->Host().Destroy();
}

} // namespace game
