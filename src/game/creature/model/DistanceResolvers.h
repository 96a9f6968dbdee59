#pragma once

// Resolvers that put every node at its spacing from the one that leads it. Each belongs to the model it is given.

#include "engine/math/Curve.h"
#include "game/creature/model/ICreatureModel.h"

namespace game {

class IDistanceResolver {
public:
    virtual ~IDistanceResolver() = default;
    /// Writes the followers' positions, directions and lengths, and returns the body's length.
    virtual float ResolveDistance() = 0;
};

/// The head leads: each node is pulled along the line toward where it was.
class ForwardDistanceResolver final : public IDistanceResolver {
public:
    ForwardDistanceResolver(ICreatureModel& model, float nodesDistance) : _model(model), _nodesDistance(nodesDistance)
    {}
    float ResolveDistance() override;

private:
    ICreatureModel& _model;
    float _nodesDistance;
};

/// The tail leads, and the nodes are placed from there to the head.
class TailLedDistanceResolver : public IDistanceResolver {
public:
    float ResolveDistance() final;

protected:
    TailLedDistanceResolver(ICreatureModel& model, float nodesDistance) : _model(model), _nodesDistance(nodesDistance)
    {}
    /// Places node `index` at `spacing` from its successor. `fraction` is where it lies along the body.
    virtual void Resolve(NodeList& nodes, std::size_t index, float spacing, float fraction) = 0;

private:
    ICreatureModel& _model;
    float _nodesDistance;
};

/// For a backward push: levels out the small differences in height.
class BackwardDistanceResolver final : public TailLedDistanceResolver {
public:
    BackwardDistanceResolver(ICreatureModel& model, float nodesDistance) : TailLedDistanceResolver(model, nodesDistance)
    {}

private:
    void Resolve(NodeList& nodes, std::size_t index, float spacing, float fraction) override;

    std::size_t _referenceHeightNode = 0;
};

/// For suction: `forwardCurve` says, along the body, how much a node keeps its own line rather than world forward.
class SuctionDistanceResolver final : public TailLedDistanceResolver {
public:
    SuctionDistanceResolver(ICreatureModel& model, float nodesDistance, engine::Curve forwardCurve);

private:
    void Resolve(NodeList& nodes, std::size_t index, float spacing, float fraction) override;

    engine::Curve _forwardCurve;
};

} // namespace game
