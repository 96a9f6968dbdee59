#pragma once

#include "game/common/LoadingIcon.h"

namespace game {

/// Spins a piece of the interface, such as the rays behind a prize.
class UIRotateAroundZ : public LoadingIcon {
public:
    struct Wiring {
        float speed = 25; ///< Degrees per second.
        int direction = 1;
    };
    explicit UIRotateAroundZ(Wiring wiring) : LoadingIcon({wiring.speed * static_cast<float>(wiring.direction)}) {}
};

} // namespace game
