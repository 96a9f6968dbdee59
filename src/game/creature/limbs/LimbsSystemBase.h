#pragma once

#include "engine/scene/Component.h"

namespace game {

class ICreatureModel;
class LimbPair;
struct CreatureConfig;
enum class ScaleChange;

/// Keeps a creature's pairs of legs on its body. A creature without legs carries one with no pairs.
class LimbsSystemBase : public engine::Component {
public:
    struct Wiring {
        std::vector<engine::Ref<LimbPair>> limbPairs;
    };
    explicit LimbsSystemBase(Wiring wiring) : _wiring(std::move(wiring)) {}

    void Initialize(ICreatureModel& model, const std::shared_ptr<const CreatureConfig>& config);
    bool IsInitialized() const { return _isInitialized; }
    void Dispose();

    /// Once a step, after the model.
    void UpdateLimbPairs(bool isMoving);
    /// Finds each pair's node again, after the body's length has changed.
    void RefreshPairsReferencesNodes();
    /// Scales the limbs to the body's width; at once when forced.
    void RefreshPairsScale(ScaleChange change);
    /// With a hard look the limbs take their node's direction at once.
    void SetHardLookDirection(bool isHardLook);
    void PlaySlipping(bool isActive);
    /// For a finish, which moves the nodes by a model of its own.
    void RefreshModel(ICreatureModel& model);

    /// Drops a loose copy of each limb at or behind that node. Call it before the nodes are removed.
    void TryReleaseLimbs(int startSlicingPartIndex);
    void RegenerateLimbs();

private:
    Wiring _wiring;
    bool _isInitialized = false;
};

class LizardLimbSystem final : public LimbsSystemBase {
public:
    using LimbsSystemBase::LimbsSystemBase;
};

} // namespace game
