/*
 * Keeps the enabled constraints in one shared list and, on each pass, moves the host of every
 * active one to the mean of its sources' offset positions.
 */
#include "engine/scene/ParentConstraint.h"

#include "engine/core/Immortal.h"

namespace engine {

using Enabled = std::vector<ParentConstraint*>;

void ParentConstraint::ApplyAll()
{
    // Goes in the order of enabling: a constraint that follows another's host sees this step's
    // position only if it was enabled later.
    for (ParentConstraint* constraint : Immortal<Enabled>())
        if (constraint->_isActive)
            constraint->Apply();
}

void ParentConstraint::OnEnable()
{
    Immortal<Enabled>().push_back(this);
}

void ParentConstraint::OnDisable()
{
    std::erase(Immortal<Enabled>(), this);
}

void ParentConstraint::Apply()
{
    // Destroyed sources go first, so the mean divides by the live ones alone; with none left the
    // host stays put.
    std::erase_if(_sources, [](const Ref<GameObject>& source) { return !source; });
    if (_sources.empty())
        return;

    Vector3 sum;
    for (const Ref<GameObject>& source : _sources)
        sum += source->Position() + source->TransformDirection(_offset);
    Host().SetPosition(sum / static_cast<float>(_sources.size()));
    if (_followsRotation)
        Host().SetRotation(_sources.front()->Rotation());
}

} // namespace engine
