#pragma once

#include "engine/core/Event.h"
#include "engine/scene/LayerMask.h"
#include "game/creature/sensors/ISnakeTrigger.h"

namespace game {

/// Says each step whether there is something to eat ahead, so that the mouth opens in time.
class SnakeFoodTrigger : public ISnakeTrigger {
public:
    struct Wiring {
        engine::LayerMask layerMask;
        float detectionDistance = 0;
        engine::Vector3 overlapBox{2, 1, 2};
    };
    explicit SnakeFoodTrigger(Wiring wiring) : _wiring(wiring) {}

    engine::Event<bool> OnFoodInsideArea;

protected:
    /// Looks along world forward.
    virtual bool IsFoodAhead() const;
    /// Whether anything is in the box when it lies along `forward` from the creature and is turned by `rotation`.
    bool Overlaps(engine::Vector3 forward, engine::Quaternion rotation) const;

private:
    void OnUpdate() override { OnFoodInsideArea.Raise(IsFoodAhead()); }

    Wiring _wiring;
};

} // namespace game
