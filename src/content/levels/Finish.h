#pragma once

// What the kinds of finish in a level file share. To add a kind, derive from Finish and list it in Levels.cpp.

#include "engine/scene/GameObject.h"

namespace game {
class CollisionHandler;
class LevelFinishControllerBase;
} // namespace game

namespace content {

/// A level file's "finish": all that lies past the finish line.
class Finish {
public:
    virtual ~Finish() = default;

    /// How far the level's own road goes on past the line.
    virtual float RoadPastLine() const = 0;
    /// From the line to the finish's far end, for the water and the scenery.
    virtual float Length() const = 0;
    /// `root` stands in the middle of the line.
    virtual game::LevelFinishControllerBase& Build(engine::GameObject& root) const = 0;
};

struct FinishLine {
    game::CollisionHandler& trigger;
    game::CollisionHandler& fxTrigger; ///< A little before the line.
    engine::GameObject& fx;            ///< Inactive.
};

/// The chequered line with its arch, triggers and confetti.
FinishLine AddFinishLine(engine::GameObject& root);

/// An inactive object with a virtual camera, which looks at a point in the same space.
engine::GameObject& AddFinishCamera(engine::GameObject& parent, engine::Vector3 localPosition, engine::Vector3 lookAt,
                                    float blendSeconds);

} // namespace content
