#pragma once

#include "engine/core/Event.h"
#include "game/creature/CreatureLevel.h"
#include "game/creature/model/ICreatureModel.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <unordered_map>

namespace engine {
class GameObject;
}

namespace game {

class IDistanceResolver;
class IMovementApplier;
class INodePositionEffect;
class INodesScaleEffect;
class IUpVectorResolver;
struct CreatureConfig;

enum class SnakeMovementType { BaseSnakeMovement, SuctionSnakeMovement, PushSnakeMovement, BackwardPushSnakeMovement };

/// A creature's chain of nodes and all that changes it over time: growth, spacing, width, bulges, the wiggle and the
/// up vectors. It shows nothing itself.
class CreatureModel final : public ICreatureModel {
public:
    /// Raised with the new count after every change of the list.
    engine::Event<int> OnNodesCountChanged;

    CreatureModel(engine::GameObject& transform, std::shared_ptr<const CreatureConfig> config);
    ~CreatureModel() override;

    NodeList& Nodes() override { return _nodes; }
    const NodeList& Nodes() const { return _nodes; }
    int NodesCount() const override { return Count() + _nodesToChange; }
    /// The length cap.
    int MaxNodesCount() const { return _maxNodesCount; }
    engine::Vector3 Direction() const { return _nodes.at(0).Direction; }
    float Length() const { return _length; }

    float NodeScaleMultiplier() const override { return _nodeScaleMultiplier; }
    /// The multiplier becomes the first level's scale plus `newMultiplier`, within the configured maximum.
    void SetNodeScaleMultiplier(float newMultiplier);
    /// The gradual change that is still to come: positive grows, negative shrinks.
    int NodesToChange() const { return _nodesToChange; }
    void SetNodesToChange(int count) { _nodesToChange = count; }
    /// Multiplies every rate of growing and shrinking.
    float FinishMultiplier() const { return _finishMultiplier; }
    void SetFinishMultiplier(float multiplier) { _finishMultiplier = multiplier; }

    /// Lays the first nodes out straight behind the root.
    void Initialize() override;
    /// The step of the pillars run.
    void Simulate(float deltaTime) override;
    /// The step of the track and the arena.
    void Simulate(float deltaTime, bool isRunning) override;

    void AddNodes(int count, LengthChange change);
    /// Only `isDelayed` counts.
    void RemoveNodes(int count, LengthChange change);
    void AddNodesFromEnd(int count);
    /// Asking for the whole chain leaves its head and its last node.
    void RemoveNodes(int startIndex, int count);
    void RemoveNodesFromTheEnd(int count);
    /// Removes the nodes from that index to the tail.
    void StartSlicing(int startSliceNodeIndex);
    /// Drops the growth that is under way.
    void RemoveAllEffectSyncNodes();
    /// While active, a pending change lands in one step.
    void ForceAddNodes(bool isActive);

    void AddNodesScaleEffect(std::shared_ptr<INodesScaleEffect> effect);
    void AddNodesPositionEffect(std::shared_ptr<INodePositionEffect> effect);
    void SetActivePositionEffects(bool isActive);
    void SetEffectsActive(bool isActive);
    void RemoveNodeScaleEffects();

    /// Chooses which end of the chain leads.
    void SetMovement(SnakeMovementType movementType);
    /// Puts the leading node at a world position.
    void ApplyMovement(engine::Vector3 movement);
    void SetUpVectorResolver(std::unique_ptr<IUpVectorResolver> resolver);

    /// The first node at or behind `other` along z; the last when there is none, and -1 without `other`.
    int FindPartIndex(const engine::GameObject* other) const;
    /// Where the node lies along the body, from 0 at the head to 1 at the tail.
    float GetAbsoluteNodeLength(int nodeIndex) const;
    engine::Vector3 GetHeadUpVector() const override { return _nodes.at(0).UpVector; }
    engine::Vector3 GetNodeUpVector(int /*nodeIndex*/) const override { return {}; }
    engine::Vector3 GetCrusherUpVector() const;

private:
    int Count() const { return static_cast<int>(_nodes.size()); }
    engine::Vector2 BodyProfile(int nodeIndex, int count) const;
    /// BodyProfile for every node of a body of `count` nodes, kept until the count changes.
    std::span<const engine::Vector2> BodyProfiles(int count);
    void GenerateInitNodes(engine::Vector3 start);

    void ResolveNodesCount(float deltaTime);
    void ResolveEffectSyncNodesCount(float deltaTime);
    int StepAdding(float deltaTime, float speed, int pending);
    int StepRemoving(float deltaTime, float speed, int pending);
    void ReleaseOrphanedGrowth();
    void ResolveBodyScale(float deltaTime);
    void ResolveDistanceScale(float deltaTime);
    void ResolveNodeScaleEffects(float deltaTime);
    void ResolveNodePositionEffects();
    void ResolveUpVectors();

    std::vector<std::shared_ptr<INodePositionEffect>> _nodePositionEffects;
    std::vector<std::shared_ptr<INodesScaleEffect>> _nodeScaleEffects;
    std::deque<int> _delayedNodes;
    /// By an effect's hash code, the nodes still to add while it travels.
    std::unordered_map<std::int32_t, int> _effectsNodesSync;
    engine::Ref<engine::GameObject> _transform;
    std::shared_ptr<const CreatureConfig> _config;
    float _defaultScale;
    int _maxNodesCount;
    std::unique_ptr<IDistanceResolver> _distanceResolver;
    std::unique_ptr<IMovementApplier> _movementApplier;
    NodeList _nodes;
    std::vector<engine::Vector2> _bodyProfiles;
    float _length = 0;
    float _nodesAccumulated = 0;
    std::unique_ptr<IUpVectorResolver> _upVectorResolver;
    float _nodeScaleMultiplier = 1;
    int _nodesToChange = 0;
    float _finishMultiplier = 1;
};

} // namespace game
