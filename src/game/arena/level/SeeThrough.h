#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Fades the meshes under its object while they stand between the camera and the creature's head.
class SeeThrough : public engine::Component {
private:
    void OnUpdate() override;
    bool IsInTheWay() const;

    float _opacity = 1;
};

} // namespace game
