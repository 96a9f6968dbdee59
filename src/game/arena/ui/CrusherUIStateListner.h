#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace game {

/// Turns the arena's state changes into panel switches, and starts the resume interstitial when the application comes
/// back to the foreground.
class CrusherUIStateListner final : public engine::Component {
public:
    /// While set, a resume starts no interstitial. Entering the menu clears it.
    static inline bool LockAppOpenInter = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool isPaused) override;

    void OnStartGameplay() const;
    void OnEnterMenuState() const;
    void OnPlayerLost() const;
    engine::Subscriptions _subscriptions;
};

} // namespace game
