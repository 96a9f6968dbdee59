#pragma once

#include "game/creature/sensors/CreatureTriggers.h"
#include "game/creature/sensors/SnakeFoodTrigger.h"

namespace game {

/// The sensors of an arena creature. While it sells, its mouth stays open whatever lies ahead.
class CrusherCreatureTriggers final : public CreatureTriggers {
public:
    using CreatureTriggers::CreatureTriggers;

    bool IsSelling() const { return _isSelling; }
    /// Also opens or closes the mouth.
    void SetSelling(bool isSelling);
    void OnFoodInsideArea_Handler(bool isShouldOpenMouth) override;

private:
    bool _isSelling = false;
};

/// Looks for stickmen the way the head faces, as long as the creature has room for more.
class CrusherSnakeFoodTrigger final : public SnakeFoodTrigger {
public:
    CrusherSnakeFoodTrigger(Wiring wiring, engine::GameObject& head) : SnakeFoodTrigger(wiring), _head(head) {}

private:
    bool IsFoodAhead() const override;

    engine::Ref<engine::GameObject> _head;
};

} // namespace game
