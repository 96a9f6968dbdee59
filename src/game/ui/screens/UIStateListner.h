#pragma once

#include "game/ui/screens/UIStateListnerBase.h"

namespace game {

/// Turns the running mode's state changes into panel switches, holding the level-complete screen back while the resume
/// interstitial runs, and starts that interstitial when the application comes back to the foreground.
class UIStateListner final : public UIStateListnerBase {
public:
    /// While set, a resume starts no interstitial. It outlives scenes.
    static inline bool LockAppOpenInter = false;

    UIStateListner() : UIStateListnerBase(LockAppOpenInter) {}

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnEnterMenuState();
    void OnPlayerWin();
    engine::Routine WaitWhileAppOpenWork();
    void ShowComplete();
    static bool IsNeedHatPromo();
    engine::Subscriptions _subscriptions;
};

} // namespace game
