#pragma once

#include "engine/scene/Component.h"

namespace game {

class CrusherCreaturePlayer;

/// Base of the round places in the base level that only the arena's player sets off. The player stands on one while
/// its head or any part of its body is over the circle drawn on the ground, as it looks to whoever steers it.
class CrusherPoint : public engine::Component {
protected:
    /// Of the circle drawn around the object's position, in units.
    explicit CrusherPoint(float radius) : _radius(radius) {}

    virtual void OnPlayerEnter(CrusherCreaturePlayer& player) = 0;
    virtual void OnPlayerExit() = 0;

private:
    void OnUpdate() final;
    /// As a trigger that is switched off, it tells of no leaving.
    void OnDisable() final { _isPlayerOn = false; }
    bool IsStandingOn(CrusherCreaturePlayer& player) const;

    float _radius;
    bool _isPlayerOn = false;
};

/// Counts down to an interstitial over the gameplay panel and brings that panel back, if the ad service allows one.
void TryShowArenaInterstitial(const std::string& placement);

} // namespace game
