/*
 * Spreads each call over all pairs of legs of one creature, so its owner deals with one object
 * whatever the number of pairs. The pairs share the model and config given to Initialize, which
 * comes before the step updates. With an empty list every call just passes through.
 */
#include "game/creature/limbs/LimbsSystemBase.h"

#include "game/creature/limbs/LimbPair.h"

namespace game {

void LimbsSystemBase::Initialize(ICreatureModel& model, const std::shared_ptr<const CreatureConfig>& config)
{
    for (const auto& pair : _wiring.limbPairs)
        pair->Initialize(model, config);
    // Set after the loop, when each pair has its limb and node; it is also set when there are no
    // pairs.
    _isInitialized = true;
}

void LimbsSystemBase::Dispose()
{
    // The plain pointer allows a test for an empty reference, so a pair that is gone is skipped.
    for (LimbPair* pair : _wiring.limbPairs)
        if (pair)
            pair->Dispose();
}

void LimbsSystemBase::UpdateLimbPairs(bool isMoving)
{
    // The position comes first since it settles which node the pair stands on.
    for (const auto& pair : _wiring.limbPairs) {
        pair->UpdatePosition(isMoving);
        pair->UpdateDirection();
    }
}

void LimbsSystemBase::RefreshPairsReferencesNodes()
{
    for (const auto& pair : _wiring.limbPairs)
        pair->RefreshReferenceNode();
}

void LimbsSystemBase::RefreshPairsScale(ScaleChange change)
{
    for (const auto& pair : _wiring.limbPairs)
        pair->RefreshPairScale(change);
}

void LimbsSystemBase::SetHardLookDirection(bool isHardLook)
{
    for (const auto& pair : _wiring.limbPairs)
        pair->SetHardLookDirection(isHardLook);
}

void LimbsSystemBase::PlaySlipping(bool isActive)
{
    for (const auto& pair : _wiring.limbPairs)
        pair->PlaySlipping(isActive);
}

void LimbsSystemBase::RefreshModel(ICreatureModel& model)
{
    // Only the model is exchanged; nodes and scales are not refreshed here.
    for (const auto& pair : _wiring.limbPairs)
        pair->RefreshModel(model);
}

void LimbsSystemBase::TryReleaseLimbs(int startSlicingPartIndex)
{
    // A cut index outside the body matches no pair, so nothing is dropped. The pairs look up their
    // nodes in the model, which must still hold the part to be cut.
    for (const auto& pair : _wiring.limbPairs)
        if (pair->IsPairBelowSlicedIndex(startSlicingPartIndex))
            pair->DetachLimb();
}

void LimbsSystemBase::RegenerateLimbs()
{
    // Pairs that have not been detached ignore this.
    for (const auto& pair : _wiring.limbPairs)
        pair->Regenerate();
}

} // namespace game
