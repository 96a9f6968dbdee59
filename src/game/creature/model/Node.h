#pragma once

#include "engine/math/Math.h"

#include <vector>

namespace game {

/// What the mesh job needs of a node, and the only form in which a node crosses to the worker.
struct SnakeNodeStruct {
    engine::Vector3 Position;
    engine::Vector3 Direction;
    float NodeLength = 0;
    engine::Vector2 NodeScale;
    float EffectNodeScale = 0;
    engine::Vector3 UpVector;
};

/// One link of a creature's body.
struct Node {
    engine::Vector3 Position;    ///< In world space.
    float PreviousPositionZ = 0; ///< Before the last pass of the position effects.
    /// Toward the node ahead; for the head, its direction of travel.
    engine::Vector3 Direction = engine::Vec::Forward;
    float NodeLength = 0;            ///< Distance along the chain from the head.
    float DistanceScale = 1;         ///< Factor, 0..1, on the spacing to the node ahead.
    engine::Vector2 NodeScale{1, 1}; ///< Width and height of the cross-section.
    float EffectNodeScale = 1;       ///< What the scale effects contribute.
    engine::Vector3 UpVector;

    SnakeNodeStruct GetStruct() const
    {
        return {Position, Direction, NodeLength, NodeScale, EffectNodeScale, UpVector};
    }
};

/// A body, head first. Nodes move in memory as it grows: remember a node by its index.
using NodeList = std::vector<Node>;

/// A distance as a share of a body's length, and 0 for a body that has none.
inline float BodyFraction(float distance, float bodyLength)
{
    return bodyLength > 0 ? distance / bodyLength : 0;
}

} // namespace game
