#pragma once

#include "content/levels/Finish.h"

namespace engine {
class RecordReader;
}

namespace content {

/// A straight road with rows of pillars to throw at, and the boss behind the last.
struct PillarsFinish : Finish {
    int rows = 10;
    float growth = 1.4f; ///< Of the hit points, from one row to the next.

    void Read(engine::RecordReader& read);
    float RoadPastLine() const override;
    float Length() const override;
    game::LevelFinishControllerBase& Build(engine::GameObject& root) const override;
};

} // namespace content
