#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace game {

class ICreatureModel;
class Limb;
struct CreatureConfig;
enum class ScaleChange;
struct Node;

/// One pair of legs at a fixed relative place on the body. Its object is a child of the creature.
class LimbPair : public engine::Component {
public:
    struct LimbSettings {
        engine::Template limbPrefab; ///< Its root carries a Limb.
        /// Keeps the pair within `maxDistanceFromTheBeginning` of the head, however long the body grows.
        bool haveDistanceThreshold = false;
        float maxDistanceFromTheBeginning = 0;
        float referenceLocation = 0; ///< 0 at the head, 1 at the tail.
    };
    using Wiring = LimbSettings;
    explicit LimbPair(Wiring wiring) : _wiring(std::move(wiring)) {}

    void Initialize(ICreatureModel& model, const std::shared_ptr<const CreatureConfig>& config);
    void Dispose();
    void RefreshModel(ICreatureModel& model);

    void RefreshReferenceNode();
    void UpdateDirection();
    void UpdatePosition(bool isMoving);
    void RefreshPairScale(ScaleChange change);
    void SetHardLookDirection(bool isHardLook);
    void PlaySlipping(bool isActive);

    bool IsPairBelowSlicedIndex(int slicedIndex) const;
    /// Leaves a loose copy of the limb in the level.
    void DetachLimb();
    /// Pops a detached limb back.
    void Regenerate();
    bool IsDetached() const { return _isDetached; }

    /// Null before Initialize.
    Limb* Limbs() const { return _limbs; }
    /// The node that the pair stands on, or -1.
    int CurrentNodeIndex() const { return _currentNodeIndex; }

private:
    void OnDestroy() override { Dispose(); }
    /// Null when the body has no such node.
    const Node* NodeAt(int index) const;

    Wiring _wiring;
    engine::Ref<Limb> _limbs;
    engine::Ref<ICreatureModel> _model;
    int _currentNodeIndex = -1;
    bool _isDetached = false;
};

} // namespace game
