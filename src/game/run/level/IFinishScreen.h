#pragma once

#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

/// What the level's finishes ask of the gameplay panel, while it is the current panel.
class IFinishScreen {
public:
    virtual ~IFinishScreen() = default;

    /// Offers the finish chest's rewards; `onComplete` runs once one of them is paid.
    virtual void ShowSlots(engine::Action onComplete) = 0;
    virtual void SetMoneyBarActive(bool isActive) = 0;
    /// Where the boss's coins fly to.
    virtual engine::GameObject& MoneyBarRoot() const = 0;
    virtual void ShowProjectileUpgrades(engine::Action onNoThanksPressed) = 0;
    /// `onCompleteCallback` runs once the result has been added to the creature's level.
    virtual void ShowSecondFinishMiniGame(engine::Action onCompleteCallback) = 0;
};

} // namespace game
