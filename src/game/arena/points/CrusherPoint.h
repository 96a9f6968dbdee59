#pragma once

#include "engine/scene/Component.h"

namespace game {

class CrusherCreaturePlayer;

/// Base of the triggers in the base level that only the arena's player sets off.
class CrusherPoint : public engine::Component {
protected:
    virtual void OnPlayerEnter(CrusherCreaturePlayer& player) = 0;
    virtual void OnPlayerExit() = 0;

private:
    void OnTriggerEnter(engine::Collider& other) final;
    void OnTriggerExit(engine::Collider& other) final;
};

/// Counts down to an interstitial over the gameplay panel and brings that panel back, if the ad service allows one.
void TryShowArenaInterstitial(const std::string& placement);

} // namespace game
