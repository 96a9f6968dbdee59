#pragma once

#include "game/ui/screens/UIStateListnerBase.h"

namespace game {

/// Turns the arena's state changes into panel switches, and starts the resume interstitial when the application comes
/// back to the foreground.
class CrusherUIStateListner final : public UIStateListnerBase {
public:
    /// While set, a resume starts no interstitial. Entering the menu clears it.
    static inline bool LockAppOpenInter = false;

    CrusherUIStateListner() : UIStateListnerBase(LockAppOpenInter) {}

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnEnterMenuState() const;
};

} // namespace game
