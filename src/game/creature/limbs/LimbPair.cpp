/*
 * Ties one leg model to a node of the body. A relative place on the body is turned into a node
 * index, and each step the limb takes that node's position and direction. The index is kept
 * between steps and picked again when asked for or when it no longer fits the body. Initialize has
 * to come first, since it creates the limb that the position and direction updates use.
 */
#include "game/creature/limbs/LimbPair.h"

#include "game/creature/limbs/Limb.h"
#include "game/creature/model/ICreatureModel.h"
#include "game/creature/view/EaseScale.h"

namespace game {

void LimbPair::Initialize(ICreatureModel& model, const std::shared_ptr<const CreatureConfig>& config)
{
    _model = model;
    // A second Initialize keeps the limb it has and only sets it up again.
    if (!_limbs)
        _limbs = _wiring.limbPrefab.Instantiate<Limb>(&Host());
    _limbs->Initialize(config);
    RefreshReferenceNode();
    UpdatePosition(false);
    RefreshPairScale(ScaleChange::AtOnce);
}

void LimbPair::Dispose()
{
    if (_limbs)
        _limbs->Dispose();
}

void LimbPair::RefreshModel(ICreatureModel& model)
{
    // The node index stays as it is; UpdatePosition picks a new one only if the new model has no
    // such node.
    _model = model;
}

void LimbPair::RefreshReferenceNode()
{
    // The tail's own node is too thin to carry legs.
    const int count = _model ? static_cast<int>(_model->Nodes().size()) : 0;
    const int index = engine::RoundToInt(_wiring.referenceLocation * float(count - 1));
    // With 11 nodes, a location of 0.5 gives index 5, while 1 gives 10 and is clamped to 9, the
    // last before the tail. Fewer than two nodes leave no place to stand, hence -1.
    _currentNodeIndex = count < 2 ? -1 : engine::Clamp(index, 0, count - 2);
}

const Node* LimbPair::NodeAt(int index) const
{
    if (!_model || index < 0 || index >= std::ssize(_model->Nodes()))
        return nullptr;
    return &_model->Nodes()[static_cast<std::size_t>(index)];
}

void LimbPair::UpdatePosition(bool isMoving)
{
    // The body may have become shorter than the kept index. If a new pick finds no node either,
    // the limb stays where it is.
    if (!NodeAt(_currentNodeIndex))
        RefreshReferenceNode();
    if (!NodeAt(_currentNodeIndex))
        return;

    // Walks toward the head until the node is near enough: with a limit of 3 and node lengths 0,
    // 1, 2, 3, 4, 5, index 5 becomes 3. It stops at node 0 in any case.
    if (_wiring.haveDistanceThreshold)
        while (_currentNodeIndex > 0 && NodeAt(_currentNodeIndex)->NodeLength > _wiring.maxDistanceFromTheBeginning)
            --_currentNodeIndex;
    _limbs->UpdatePosition(NodeAt(_currentNodeIndex)->Position, isMoving);
}

void LimbPair::UpdateDirection()
{
    if (const Node* node = NodeAt(_currentNodeIndex))
        _limbs->UpdateDirection(node->Direction, node->UpVector);
}

void LimbPair::RefreshPairScale(ScaleChange change)
{
    if (_limbs && _model)
        _limbs->RefreshScale(_model->NodeScaleMultiplier(), change);
}

void LimbPair::SetHardLookDirection(bool isHardLook)
{
    if (_limbs)
        _limbs->SetHardLookDirection(isHardLook);
}

void LimbPair::PlaySlipping(bool isActive)
{
    if (_limbs)
        _limbs->PlaySlipping(isActive);
}

bool LimbPair::IsPairBelowSlicedIndex(int slicedIndex) const
{
    const Node* reference = NodeAt(_currentNodeIndex);
    const Node* cut = NodeAt(slicedIndex);
    // Compares lengths along the body, and a pair exactly at the cut counts as below it. If either
    // node does not exist the answer is false.
    return reference && cut && reference->NodeLength >= cut->NodeLength;
}

void LimbPair::DetachLimb()
{
    RefreshReferenceNode();
    const Node* node = NodeAt(_currentNodeIndex);
    if (!node)
        return;
    _isDetached = true;

    // Beside the creature, like the piece of body that it stays with.
    const engine::GameObject* creature = Host().Parent();
    Limb& loose = _wiring.limbPrefab.Instantiate<Limb>(
        node->Position, engine::LookRotation(node->Direction, node->UpVector), creature ? creature->Parent() : nullptr);
    // The copy is never initialized; disposing it switches its animator off, so it keeps its pose.
    loose.Dispose();
    // Takes the size that the limb has right now, which may be halfway through an easing.
    loose.Host().SetLocalScale(_limbs->Host().LocalScale());
}

void LimbPair::Regenerate()
{
    // Reads and clears the flag in one step, so a second call, or one on a pair that was never
    // detached, does nothing.
    if (std::exchange(_isDetached, false))
        _limbs->Regenerate();
}

} // namespace game
