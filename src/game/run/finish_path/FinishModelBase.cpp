/*
 * Arranges a creature's nodes around a finish path: those that have reached it are placed on it,
 * and the rest are drawn along behind the node ahead.
 */
#include "game/run/finish_path/FinishModelBase.h"

#include "game/run/finish_path/FinishPath.h"

namespace game {

using engine::Vector3;

Vector3 FinishModelBase::GetNodeUpVector(int nodeIndex) const
{
    if (nodeIndex < 0 || nodeIndex >= NodesCount())
        return {};
    const Vector3 direction = _nodes[nodeIndex].Direction;
    const Vector3 side = engine::Normalize(engine::Cross(direction, engine::Vec::Up));
    // The second cross product gives an up vector square to the node's direction, even on a slope.
    return engine::Normalize(engine::Cross(side, direction));
}

void FinishModelBase::Place(Node& node, const FinishPath& path, float distance)
{
    node.Position = path.GetPointAtDistance(distance);
    node.Direction = path.GetDirectionAtDistance(distance);
}

void FinishModelBase::LayOnPath(const FinishPath& path, float headDistance)
{
    Place(_nodes.at(0), path, headDistance);
    // Relies on NodeLength growing along the body, as it stops at the first node not yet on the
    // path: a head at 3 places lengths 1 to 3 and leaves 4.
    for (std::size_t i = 1; i < _nodes.size() && _nodes[i].NodeLength <= headDistance; ++i)
        Place(_nodes[i], path, headDistance - _nodes[i].NodeLength);
}

void FinishModelBase::PullNodesBehind(float headDistance, float nodeDistance)
{
    float length = 0;
    for (std::size_t i = 1; i < _nodes.size(); ++i) {
        Node& node = _nodes[i];
        // Working from front to back, each node follows the position its leader has just been
        // given.
        const Vector3 leader = _nodes[i - 1].Position;
        const Vector3 back = engine::Normalize(node.Position - leader);
        length += nodeDistance;
        if (headDistance >= length) {
            // Already on the path, so only its direction is eased, halfway towards the leader.
            node.Direction = engine::Lerp(node.Direction, -back, 0.5f);
        } else {
            node.Position = leader + back * nodeDistance * node.DistanceScale;
            node.Direction = -back;
            node.NodeLength = length;
        }
    }
}

} // namespace game
