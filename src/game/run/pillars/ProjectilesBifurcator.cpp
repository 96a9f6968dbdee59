/*
 * Turns a bullet count into a ring of offsets. Initialize copies the config, caps the count,
 * derives the radius from it and fills _points. It must run before MoveTime or GetRadius, because
 * both dereference _config.
 */
#include "game/run/pillars/ProjectilesBifurcator.h"

#include "game/common/MathHelper.h"
#include "game/config/GameConfig.h"
#include "game/hub/ServicesHubBase.h"
#include "game/services/ResourcesService.h"

namespace game {

namespace {
/// Far above what can be bought; a damaged save must not fill the memory with bullets.
constexpr int MAX_SHOTS = 50;
} // namespace

void ProjectilesBifurcator::Initialize(int currentUpgrades)
{
    _config = std::make_shared<SecondFinishConfig>(Service<ResourcesService>().GetGameConfig().SecondFinishConfig);
    _currentUpgrades = std::min(currentUpgrades, MAX_SHOTS);
    FindPointsOnCircle(GetRadius());
}

float ProjectilesBifurcator::MoveTime() const
{
    return _config->MoveTime;
}

float ProjectilesBifurcator::GetRadius() const
{
    return MathHelper::Remap(1, float(_config->MaxBirfucationUpgradesCount), _config->MinRadius, _config->MaxRadius,
                             float(_currentUpgrades));
}

void ProjectilesBifurcator::FindPointsOnCircle(float radius)
{
    _points.clear();
    // A lone bullet gets one default offset instead of a point on the ring, whatever the radius.
    if (_currentUpgrades == 1) {
        _points.emplace_back();
        return;
    }
    // With 4 bullets the angles are 90, 180, 270 and 360 degrees: right, down, left and up. A
    // count of 0 leaves no points.
    for (int i = 0; i < _currentUpgrades; ++i)
        _points.push_back(GetPoint(radius, (90 + 360.0f * float(i) / float(_currentUpgrades)) * engine::DEG_TO_RAD));
}

engine::Vector3 ProjectilesBifurcator::GetPoint(float radius, float angle)
{
    return {radius * std::sin(angle), radius * std::cos(angle), 0};
}

} // namespace game
