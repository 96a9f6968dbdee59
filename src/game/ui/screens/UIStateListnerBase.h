#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace game {

/// What both modes' state-to-panel listeners share: the switches to the gameplay and failed panels, and the resume
/// rule, which starts the resume interstitial when the application comes back to the foreground unless the mode's own
/// flag holds it back.
class UIStateListnerBase : public engine::Component {
protected:
    /// `lockAppOpenInter` is the mode's static flag, which outlives the component.
    explicit UIStateListnerBase(const bool& lockAppOpenInter) : _lockAppOpenInter(lockAppOpenInter) {}

    void OnStartGameplay() const;
    void OnPlayerLost() const;

    engine::Subscriptions _subscriptions;

private:
    void OnApplicationPause(bool isPaused) final;

    const bool& _lockAppOpenInter;
};

} // namespace game
