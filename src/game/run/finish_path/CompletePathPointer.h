#pragma once

#include "engine/scene/Component.h"

namespace game {

class FinishPath;

/// An author's marker on a finish path. It does nothing in play.
class CompletePathPointer : public engine::Component {
public:
    struct Wiring {
        float value = 0;
        float pointerRadius = 0;
        engine::Ref<FinishPath> path;
    };
    explicit CompletePathPointer(Wiring wiring) : _wiring(wiring) {}

    float Value() const { return _wiring.value; }

private:
    Wiring _wiring;
};

} // namespace game
