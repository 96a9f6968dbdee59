/*
 * Keeps a creature's body as a chain of nodes and moves its length, spacing, width and position on
 * step by step. Callers leave growth, shrinking and effects pending; Simulate then settles the
 * node count first and the up vectors last, with spacing, scales and position effects between
 * them. The steps share _nodes and _length, and NodeLength measured against _length tells where on
 * the body a node lies. SetMovement supplies the applier and the distance resolver that the steps
 * call, so the constructor runs it.
 */
#include "game/creature/model/CreatureModel.h"

#include "engine/scene/GameObject.h"
#include "game/config/CreatureConfig.h"
#include "game/creature/model/DistanceResolvers.h"
#include "game/creature/model/MovementAppliers.h"
#include "game/creature/model/NodesScaleEffect.h"
#include "game/creature/model/UpVectorResolvers.h"
#include "game/creature/model/WigglingPositionEffect.h"

namespace game {

using engine::Vector2;
using engine::Vector3;

namespace {

// So large that one ordinary step overshoots the pending count; the clamps in StepAdding and
// StepRemoving cut it back to exactly that count.
constexpr float FORCE_ADD_NODES_SPEED = 1e10f;

/// A length a second: the larger the pending change, the faster.
float GetGrowSpeed(const GrowSettings& settings, int nodesToChange)
{
    return MathHelper::Remap(settings.minNodesCount, settings.maxNodesCount, settings.minSpeed, settings.maxSpeed,
                             std::abs(float(nodesToChange)));
}

} // namespace

// _config comes before the members computed from it, here and in the class, because the parameter
// is moved from. The cap rounds down: a MaxLength of 12.3 with a NodeDistance of 0.5 gives 24
// nodes.
CreatureModel::CreatureModel(engine::GameObject& transform, std::shared_ptr<const CreatureConfig> config)
    : _transform(transform), _config(std::move(config)),
      _defaultScale(_config->FirstLevelSettings.ScaleForTheFirstLevel),
      _maxNodesCount(engine::FloorToInt(_config->Body.MaxLength / _config->General.NodeDistance)),
      _upVectorResolver(std::make_unique<DefaultNodeUpVectorResolver>())
{
    SetMovement(SnakeMovementType::BaseSnakeMovement);
}

CreatureModel::~CreatureModel() = default;

// Call once per model: the nodes are rebuilt from empty, while the wiggle is appended to the
// effects already there.
void CreatureModel::Initialize()
{
    GenerateInitNodes(_transform->Position());

    const CreatureConfig::EffectSection& effect = _config->Effect;
    AddNodesPositionEffect(std::make_shared<WigglingPositionEffect>(effect.WigglingFrequency, effect.WigglingAmplitude,
                                                                    effect.WigglingDumpingHeadDistance,
                                                                    effect.WigglingDampingCurve));
}

void CreatureModel::GenerateInitNodes(Vector3 start)
{
    const int count = _config->InitNodesCount();
    const float spacing = _config->General.NodeDistance;
    _nodes.clear();
    _length = spacing * float(count);
    for (int i = 0; i < count; ++i) {
        const float distance = spacing * float(i);
        _nodes.push_back({.Position = start - Vector3(0, 0, distance),
                          .Direction = _transform->Forward(),
                          .NodeLength = distance,
                          .NodeScale = BodyProfile(i, count)});
    }
    OnNodesCountChanged.Raise(count);
}

Vector2 CreatureModel::BodyProfile(int nodeIndex, int count) const
{
    const float along = float(nodeIndex) / float(count);
    return {_config->GetXNodeScale(along), _config->GetYNodeScale(along)};
}

std::span<const Vector2> CreatureModel::BodyProfiles(int count)
{
    // The profile depends on nothing but the count, and a body keeps its count for most steps.
    if (_bodyProfiles.size() != static_cast<std::size_t>(count)) {
        _bodyProfiles.resize(count);
        for (int i = 0; i < count; ++i)
            _bodyProfiles[i] = BodyProfile(i, count);
    }
    return _bodyProfiles;
}

// Spacing comes before the wiggle and the body scale because both read NodeLength and _length; a
// node added in this step has only a copy of the old tail's NodeLength until ResolveDistance sets
// its own.
void CreatureModel::Simulate(float deltaTime, bool /*isRunning*/)
{
    ResolveNodesCount(deltaTime);
    ResolveEffectSyncNodesCount(deltaTime);
    _length = _distanceResolver->ResolveDistance();
    ResolveNodePositionEffects();
    ResolveBodyScale(deltaTime);
    ResolveDistanceScale(deltaTime);
    ResolveNodeScaleEffects(deltaTime);
    ResolveUpVectors();
}

void CreatureModel::Simulate(float deltaTime)
{
    ResolveNodesCount(deltaTime);
    ResolveEffectSyncNodesCount(deltaTime);
    // The tail's taper works here with the lengths of the step before, as spacing comes later.
    // DistanceScale rises before the spacing that multiplies by it, and the position effects
    // follow because they need the new lengths.
    ResolveBodyScale(deltaTime);
    ResolveDistanceScale(deltaTime);
    _length = _distanceResolver->ResolveDistance();
    ResolveNodeScaleEffects(deltaTime);
    ResolveNodePositionEffects();
    ResolveUpVectors();
}

// Growing and shrinking

void CreatureModel::AddNodes(int count, LengthChange change)
{
    if (change.putToQueue)
        _delayedNodes.push_back(count);
    else if (change.isDelayed)
        _nodesToChange += count;
    else
        AddNodesFromEnd(count);
}

void CreatureModel::RemoveNodes(int count, LengthChange change)
{
    if (change.isDelayed)
        _nodesToChange -= count;
    else
        RemoveNodesFromTheEnd(count);
}

void CreatureModel::AddNodesFromEnd(int count)
{
    // With a cap of 24 and 22 nodes, a request for 5 adds 2. At the cap nothing changes and no
    // event is raised.
    count = std::min(count, _maxNodesCount - Count());
    if (count <= 0 || _nodes.empty())
        return;

    const Vector3 spacing = _transform->Forward() * _config->General.NodeDistance;
    for (int i = 0; i < count; ++i) {
        const Node& last = _nodes.back();
        // With no length along the body yet it would miss the tail's taper, and a finish may freeze it so.
        _nodes.push_back({.Position = last.Position - spacing,
                          .Direction = last.Direction,
                          .NodeLength = last.NodeLength,
                          .UpVector = last.UpVector});
    }
    // A new count shifts the nodes' fractions of the body, so all widths are set again, at once
    // rather than by ResolveBodyScale's gradual steps, and without the tail's taper.
    for (int i = 0; Node & node : _nodes) {
        node.NodeScale = BodyProfile(i++, Count()) * _nodeScaleMultiplier;
        node.EffectNodeScale = 1;
    }
    OnNodesCountChanged.Raise(Count());
}

void CreatureModel::RemoveNodes(int startIndex, int count)
{
    if (count < 1 || _nodes.empty())
        return;
    // Must precede the range check: RemoveNodesFromTheEnd passes a negative start when asked for
    // more than there is, and this replaces it. Ten nodes keep indices 0 and 9; a body of one or
    // two loses nothing, though the event is still raised.
    if (count >= Count()) {
        startIndex = 1;
        count = std::max(Count() - 2, 0);
    }
    if (startIndex < 0 || startIndex > Count() - count)
        throw std::out_of_range("The nodes to remove lie outside the body");

    _nodes.erase(_nodes.begin() + startIndex, _nodes.begin() + startIndex + count);
    OnNodesCountChanged.Raise(Count());
}

void CreatureModel::RemoveNodesFromTheEnd(int count)
{
    RemoveNodes(Count() - count, count);
}

void CreatureModel::StartSlicing(int startSliceNodeIndex)
{
    // An index outside the body, such as the -1 of FindPartIndex, is ignored instead of reaching
    // the exception; 0 asks for the whole chain and so falls under the rule in RemoveNodes that
    // spares two nodes.
    if (startSliceNodeIndex >= 0 && startSliceNodeIndex < Count())
        RemoveNodes(startSliceNodeIndex, Count() - startSliceNodeIndex);
}

void CreatureModel::RemoveAllEffectSyncNodes()
{
    // _nodesToChange is signed, so this cancels a pending shrink as well. Counts still in
    // _delayedNodes stay for later effects.
    _nodesToChange = 0;
    _effectsNodesSync.clear();
}

void CreatureModel::ForceAddNodes(bool isActive)
{
    _finishMultiplier = isActive ? FORCE_ADD_NODES_SPEED : 1;
}

void CreatureModel::ResolveNodesCount(float deltaTime)
{
    if (_nodesToChange > 0)
        _nodesToChange =
            StepAdding(deltaTime, GetGrowSpeed(_config->GrowSpeedSettings, _nodesToChange), _nodesToChange);
    else if (_nodesToChange < 0)
        _nodesToChange =
            StepRemoving(deltaTime, GetGrowSpeed(_config->ReductionSpeedSettings, _nodesToChange), _nodesToChange);
}

void CreatureModel::ResolveEffectSyncNodesCount(float deltaTime)
{
    for (const auto& effect : _nodeScaleEffects) {
        const auto entry = _effectsNodesSync.find(effect->GetHashCode());
        // A bulge with a negative Position adds nothing yet, so its nodes wait until it reaches 0.
        if (entry == _effectsNodesSync.end() || effect->Position() < 0)
            continue;
        entry->second = StepAdding(deltaTime, effect->Speed() * _length, entry->second);
        if (entry->second <= 0)
            _effectsNodesSync.erase(entry);
    }
}

/// Returns what is still pending. Growth that the length cap keeps out is used up all the same.
int CreatureModel::StepAdding(float deltaTime, float speed, int pending)
{
    const float gained = _finishMultiplier * speed * deltaTime / _config->General.NodeDistance;
    // The clamp keeps a fast step from adding more than is pending, and lifts a sum that an
    // earlier shrink left below 0. With 5 pending, 0.7 carried and 1.6 gained, 2.3 becomes 2 nodes
    // added, 0.3 carried on and 3 returned.
    _nodesAccumulated = engine::Clamp(_nodesAccumulated + gained, 0.0f, float(pending));
    const int whole = engine::FloorToInt(_nodesAccumulated);
    if (whole < 1)
        return pending;
    _nodesAccumulated -= float(whole);
    AddNodesFromEnd(whole);
    return std::max(0, pending - whole);
}

int CreatureModel::StepRemoving(float deltaTime, float speed, int pending)
{
    const float lost = _finishMultiplier * speed * deltaTime / _config->General.NodeDistance;
    _nodesAccumulated = engine::Clamp(_nodesAccumulated - lost, float(pending), 0.0f);
    // Negated before rounding, so that a part of a node is not removed early: -2.3 gives 2, where
    // flooring it directly would give -3. With -5 pending, -3 is then returned and -0.3 carried
    // on.
    const int whole = engine::FloorToInt(-_nodesAccumulated);
    if (whole < 1)
        return pending;
    _nodesAccumulated += float(whole);
    RemoveNodesFromTheEnd(whole);
    return std::min(0, pending + whole);
}

/// Growth whose bulge has gone goes on by itself, so that the length keeps up with the level.
void CreatureModel::ReleaseOrphanedGrowth()
{
    std::erase_if(_effectsNodesSync, [this](const auto& entry) {
        const bool hasEffect = std::ranges::any_of(
            _nodeScaleEffects, [&](const auto& effect) { return effect->GetHashCode() == entry.first; });
        if (!hasEffect)
            _nodesToChange += entry.second;
        return !hasEffect;
    });
}

// Shape

void CreatureModel::SetNodeScaleMultiplier(float newMultiplier)
{
    _nodeScaleMultiplier = engine::Clamp(_defaultScale + newMultiplier, 0.0f, _config->Body.MaxSnakeScale);
}

void CreatureModel::ResolveBodyScale(float deltaTime)
{
    const CreatureConfig::BodySection& body = _config->Body;
    // A width changes by 1 in BodyNormalizationDuration seconds: with a duration of 0.5, a step of
    // 0.1 seconds moves it by 0.2 at most.
    const float step = deltaTime / body.BodyNormalizationDuration;
    const std::span<const Vector2> profiles = BodyProfiles(Count());
    for (int i = 0; Node & node : _nodes) {
        Vector2 target = profiles[i++] * _nodeScaleMultiplier;
        // Tapers the target rather than NodeScale, so the taper also comes in gradually. With a
        // length of 10 and a damping length of 2, a node at 9 reads the curve at 0.5.
        if (body.BodyEndDampingLength > _length - node.NodeLength)
            target *= _config->GetBodyDampingCurve(
                engine::InverseLerp(_length - body.BodyEndDampingLength, _length, node.NodeLength));
        node.NodeScale = {engine::MoveTowards(node.NodeScale.x, target.x, step),
                          engine::MoveTowards(node.NodeScale.y, target.y, step)};
    }
}

void CreatureModel::ResolveDistanceScale(float deltaTime)
{
    const float step = deltaTime / _config->Body.NodesDistanceNormalizationDuration;
    for (Node& node : _nodes)
        if (node.DistanceScale != 1)
            node.DistanceScale = engine::Clamp01(node.DistanceScale + step);
}

void CreatureModel::ResolveUpVectors()
{
    for (Node& node : _nodes)
        node.UpVector = _upVectorResolver->GetUpVector(node.Position, node.UpVector);
}

void CreatureModel::SetUpVectorResolver(std::unique_ptr<IUpVectorResolver> resolver)
{
    if (!_config->Head.ShouldUseOldUpVectorResolver)
        _upVectorResolver = std::move(resolver);
}

// Effects

void CreatureModel::AddNodesScaleEffect(std::shared_ptr<INodesScaleEffect> effect)
{
    // The front count leaves the queue only if the insertion took place; when the hash code
    // already has an entry, the count waits for a later effect.
    if (!_delayedNodes.empty() && _effectsNodesSync.try_emplace(effect->GetHashCode(), _delayedNodes.front()).second)
        _delayedNodes.pop_front();
    _nodeScaleEffects.push_back(std::move(effect));
}

void CreatureModel::AddNodesPositionEffect(std::shared_ptr<INodePositionEffect> effect)
{
    _nodePositionEffects.push_back(std::move(effect));
}

void CreatureModel::SetActivePositionEffects(bool isActive)
{
    for (const auto& effect : _nodePositionEffects)
        effect->IsActive = isActive;
}

void CreatureModel::SetEffectsActive(bool isActive)
{
    for (const auto& effect : _nodeScaleEffects)
        effect->SetActive(isActive);
    SetActivePositionEffects(isActive);
}

void CreatureModel::RemoveNodeScaleEffects()
{
    _nodeScaleEffects.clear();
    ReleaseOrphanedGrowth();
}

void CreatureModel::ResolveNodeScaleEffects(float deltaTime)
{
    const float dampingLength = _config->Body.EffectDampingLength;
    const float dampingStart = _length - dampingLength;
    for (Node& node : _nodes) {
        if (!_nodeScaleEffects.empty()) {
            const float along = BodyFraction(node.NodeLength, _length);
            node.EffectNodeScale = std::numeric_limits<float>::lowest();
            for (const auto& effect : _nodeScaleEffects)
                node.EffectNodeScale = std::max(node.EffectNodeScale, effect->GetEffectScale(along));
        }
        if (dampingLength > _length - node.NodeLength) {
            const float damping =
                _config->GetEffectDampingValue(engine::InverseLerp(dampingStart, _length, node.NodeLength));
            node.EffectNodeScale =
                MathHelper::Remap(dampingStart, _length, node.EffectNodeScale, 1.0f, node.NodeLength * damping);
        }
    }

    // Finished effects go before time moves on, so one that completes in UpdateTime still shapes
    // the body for one more step.
    if (std::erase_if(_nodeScaleEffects, [](const auto& effect) { return effect->IsComplete(); }) > 0)
        ReleaseOrphanedGrowth();
    for (const auto& effect : _nodeScaleEffects)
        effect->UpdateTime(deltaTime);
}

void CreatureModel::ResolveNodePositionEffects()
{
    for (const auto& effect : _nodePositionEffects) {
        for (std::size_t i = 1; i < _nodes.size(); ++i) {
            Node& node = _nodes[i];
            // Read before the effect moves the node, so PreviousPositionZ keeps the z that went
            // in, not the one that came out.
            const float z = node.Position.z;
            node.Position = effect->GetNodePosition(node.NodeLength, BodyFraction(node.NodeLength, _length),
                                                    node.Position, z, node.PreviousPositionZ);
            node.PreviousPositionZ = z;
        }
    }
}

// Movement

void CreatureModel::SetMovement(SnakeMovementType movementType)
{
    const float spacing = _config->General.NodeDistance;
    // Applier and resolver are replaced together, since both must take the same end as the leader.
    // A new resolver starts without the state of the old one.
    switch (movementType) {
    case SnakeMovementType::BaseSnakeMovement:
        _movementApplier = std::make_unique<MovementApplier>(*this);
        _distanceResolver = std::make_unique<ForwardDistanceResolver>(*this, spacing);
        break;
    case SnakeMovementType::SuctionSnakeMovement:
        _movementApplier = std::make_unique<ReversedMovementApplier>(*this);
        _distanceResolver = std::make_unique<SuctionDistanceResolver>(*this, spacing, _config->Eating.SuctionCurve);
        break;
    case SnakeMovementType::BackwardPushSnakeMovement:
        _movementApplier = std::make_unique<ReversedMovementApplier>(*this);
        _distanceResolver = std::make_unique<BackwardDistanceResolver>(*this, spacing);
        break;
    case SnakeMovementType::PushSnakeMovement: break;
    }
}

void CreatureModel::ApplyMovement(Vector3 movement)
{
    _movementApplier->ApplyMovement(movement);
}

// Queries

int CreatureModel::FindPartIndex(const engine::GameObject* other) const
{
    if (!other)
        return -1;
    const float z = other->Position().z;
    // Takes the chain to run towards lower z. For nodes at z 5, 4 and 3, an object at 4.5 gives 1
    // and one at 2 gives 2; an empty body gives -1.
    const auto found = std::ranges::find_if(_nodes, [z](const Node& node) { return node.Position.z <= z; });
    return std::min(static_cast<int>(found - _nodes.begin()), Count() - 1);
}

float CreatureModel::GetAbsoluteNodeLength(int nodeIndex) const
{
    return BodyFraction(_nodes.at(static_cast<std::size_t>(nodeIndex)).NodeLength, _length);
}

Vector3 CreatureModel::GetCrusherUpVector() const
{
    const Vector3 direction = Direction();
    // The sign turns Right round when the head faces down z, so the result stays on one side:
    // directions (0, 0, 1) and (0, 0, -1) both give (0, 1, 0) when Right is (1, 0, 0).
    return engine::Normalize(engine::Cross(direction, _transform->Right() * engine::Sign(direction.z)));
}

} // namespace game
