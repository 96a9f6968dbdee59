#pragma once

#include "engine/scene/Component.h"

namespace game {

struct SecondFinishConfig;

/// Lays out the circle that the bullets of a volley spread to.
class ProjectilesBifurcator : public engine::Component {
public:
    /// `currentUpgrades` is the number of bullets in a volley.
    void Initialize(int currentUpgrades);

    /// One offset for each bullet.
    const std::vector<engine::Vector3>& Points() const { return _points; }
    float MoveTime() const;
    float GetRadius() const;
    void FindPointsOnCircle(float radius);
    /// `angle` is in radians, from up toward right.
    static engine::Vector3 GetPoint(float radius, float angle);

private:
    std::shared_ptr<const SecondFinishConfig> _config;
    int _currentUpgrades = 0;
    std::vector<engine::Vector3> _points;
};

} // namespace game
