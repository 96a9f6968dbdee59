#pragma once

#include "content/levels/Finish.h"

#include <array>

namespace engine {
class RecordReader;
}

namespace content {

/// Five multiplier cylinders standing in the water, and then the chest's platform.
struct PathFinish : Finish {
    static constexpr int CYLINDERS = 5;

    /// From each cylinder to the next, and from the last to the chest. Each is longer than the one before.
    std::array<float, CYLINDERS> gaps{6, 9.5f, 14, 19, 25};

    void Read(engine::RecordReader& read);
    float RoadPastLine() const override;
    float Length() const override;
    game::LevelFinishControllerBase& Build(engine::GameObject& root) const override;
};

} // namespace content
