#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Keeps its object, such as a level plate, facing the way the main camera faces.
class AlwaysLookAtCamera : public engine::Component {
private:
    void OnUpdate() override;
};

} // namespace game
