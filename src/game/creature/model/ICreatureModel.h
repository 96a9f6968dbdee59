#pragma once

#include "engine/core/Object.h"
#include "game/creature/model/Node.h"

namespace game {

/// A chain of nodes and the rule that moves it, as the colliders, the limbs and the finishes see it.
class ICreatureModel : public engine::Object {
public:
    virtual NodeList& Nodes() = 0;
    /// Includes the nodes that are still to grow or to go.
    virtual int NodesCount() const = 0;
    virtual float NodeScaleMultiplier() const = 0;

    virtual void Initialize() = 0;
    virtual void Simulate(float deltaTime) = 0;
    virtual void Simulate(float deltaTime, bool isRunning) = 0;

    virtual engine::Vector3 GetHeadUpVector() const = 0;
    virtual engine::Vector3 GetNodeUpVector(int nodeIndex) const = 0;
};

} // namespace game
