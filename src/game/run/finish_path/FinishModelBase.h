#pragma once

#include "game/creature/model/ICreatureModel.h"

namespace game {

class FinishPath;

/// Base of the models that carry a creature's existing nodes through a finish. The nodes belong to its first model.
class FinishModelBase : public ICreatureModel {
public:
    NodeList& Nodes() override { return _nodes; }
    int NodesCount() const override { return static_cast<int>(_nodes.size()); }
    float NodeScaleMultiplier() const override { return 1; }

    using ICreatureModel::Simulate;
    void Simulate(float /*deltaTime*/, bool /*isRunning*/) final {}

    engine::Vector3 GetHeadUpVector() const override { return GetNodeUpVector(0); }
    /// As near to world up as the node's direction allows; zero for a missing node or a vertical one.
    engine::Vector3 GetNodeUpVector(int nodeIndex) const override;

protected:
    explicit FinishModelBase(NodeList& nodes) : _nodes(nodes) {}

    static void Place(Node& node, const FinishPath& path, float distance);
    /// Lays the head at `headDistance`, and behind it the nodes that have reached the path.
    void LayOnPath(const FinishPath& path, float headDistance);
    /// Drags the nodes that have not reached the path yet, and eases the others' directions.
    void PullNodesBehind(float headDistance, float nodeDistance);

    NodeList& _nodes;
};

} // namespace game
