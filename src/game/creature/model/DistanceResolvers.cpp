/*
 * Sets the nodes of a chain apart by the spacing times DistanceScale and returns the body's
 * length, which CreatureModel keeps. The forward resolver leaves the head in place and walks to
 * the tail; the tail-led ones hold the last node and walk to the head, placing each node through
 * their own Resolve.
 */
#include "game/creature/model/DistanceResolvers.h"

namespace game {

using engine::Vector3;

namespace {

/// A difference in height up to this is levelled; a larger one is a step of the ground.
constexpr float LEVELLED_HEIGHT = 0.05f;

} // namespace

float ForwardDistanceResolver::ResolveDistance()
{
    NodeList& nodes = _model.Nodes();
    // The tail-led resolvers leave the head one spacing along.
    if (!nodes.empty())
        nodes.front().NodeLength = 0;

    float total = 0;
    for (std::size_t i = 1; i < nodes.size(); ++i) {
        Node& node = nodes[i];
        // Already moved in this pass, so the gap is measured from the leader's final place.
        const Vector3 leader = nodes[i - 1].Position;
        const Vector3 away = engine::Normalize(node.Position - leader);
        const float spacing = _nodesDistance * node.DistanceScale;
        total += spacing;
        node.Position = leader + away * spacing;
        node.Direction = -away;
        node.NodeLength = total;
    }
    return total;
}

float TailLedDistanceResolver::ResolveDistance()
{
    NodeList& nodes = _model.Nodes();
    if (nodes.size() < 2)
        return 0;

    float length = 0;
    for (std::size_t i = 1; i < nodes.size(); ++i)
        length += nodes[i].DistanceScale * _nodesDistance;

    float currentLength = length;
    // Counts down from the last node but one without passing below 0. Three nodes one apart give a
    // length of 2, with NodeLength 2 at index 1 and 1 at index 0.
    for (std::size_t i = nodes.size() - 1; i-- > 0;) {
        const float spacing = nodes[i].DistanceScale * _nodesDistance;
        Resolve(nodes, i, spacing, BodyFraction(currentLength, length));
        nodes[i].NodeLength = currentLength;
        currentLength -= spacing;
    }
    return length;
}

void BackwardDistanceResolver::Resolve(NodeList& nodes, std::size_t index, float spacing, float /*fraction*/)
{
    Node& node = nodes[index];
    const Vector3 successor = nodes[index + 1].Position;
    Vector3 flat = engine::Normalize(node.Position - successor);
    flat.y = 0;

    // With the reference at 1.00, a node at 1.03 is brought to 1.00, while one at 1.20 becomes the
    // new reference and keeps its height.
    if (_referenceHeightNode >= nodes.size() ||
        std::abs(node.Position.y - nodes[_referenceHeightNode].Position.y) > LEVELLED_HEIGHT)
        _referenceHeightNode = index;
    const float height = nodes[_referenceHeightNode].Position.y;

    node.Position = successor + flat * spacing;
    node.Position.y = height;
    node.Direction = flat;
}

SuctionDistanceResolver::SuctionDistanceResolver(ICreatureModel& model, float nodesDistance, engine::Curve forwardCurve)
    : TailLedDistanceResolver(model, nodesDistance), _forwardCurve(std::move(forwardCurve))
{}

void SuctionDistanceResolver::Resolve(NodeList& nodes, std::size_t index, float spacing, float fraction)
{
    Node& node = nodes[index];
    const Vector3 successor = nodes[index + 1].Position;
    const Vector3 ownLine = engine::Normalize(node.Position - successor);
    // A curve value of 0 puts the node along Forward from its successor; 1 keeps it on its own
    // line.
    node.Direction = engine::Lerp(engine::Vec::Forward, ownLine, _forwardCurve.Evaluate(fraction));
    node.Position = successor + node.Direction * spacing;
}

} // namespace game
