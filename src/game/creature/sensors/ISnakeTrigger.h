#pragma once

#include "engine/scene/Component.h"

namespace game {

/// A sensor that looks ahead of its creature once a step.
class ISnakeTrigger : public engine::Component {
public:
    // The creature's, as the sensor hub last set them.
    engine::Vector3 Position;
    engine::Vector3 Direction;
};

} // namespace game
