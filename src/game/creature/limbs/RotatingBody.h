#pragma once

#include "engine/scene/Component.h"
#include "game/creature/model/AxisType.h"

namespace game {

/// Marks something that a creature winds around: its back turns away from the axis, and limbs that touch it slip.
class RotatingBody : public engine::Component {
public:
    struct Wiring {
        AxisType rotatingAxisType = AxisType::Z;
        engine::Ref<engine::GameObject> entryPoint;
        engine::Ref<engine::GameObject> exitPoint;
    };
    explicit RotatingBody(Wiring wiring) : _wiring(std::move(wiring)) {}

    AxisType RotatingAxisType() const { return _wiring.rotatingAxisType; }
    engine::GameObject& EntryPoint() const { return *_wiring.entryPoint; }
    engine::GameObject& ExitPoint() const { return *_wiring.exitPoint; }

private:
    Wiring _wiring;
};

} // namespace game
