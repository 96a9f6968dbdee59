#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace game {

/// Turns the running mode's state changes into panel switches, and starts the resume interstitial when the application
/// comes back to the foreground.
class UIStateListner final : public engine::Component {
public:
    /// While set, a resume starts no interstitial. It outlives scenes.
    static inline bool LockAppOpenInter = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool isPaused) override;

    void OnStartGameplay();
    void OnEnterMenuState();
    void OnPlayerLost();
    void OnPlayerWin();
    engine::Routine WaitWhileAppOpenWork();
    void ShowComplete();
    static bool IsNeedHatPromo();
    engine::Subscriptions _subscriptions;
};

} // namespace game
