/*
 * Looks for one track element in a thin box ahead and lets Meet turn it into a movement, raised
 * through OnTriggered. An element's id is stored only once Meet accepts it, so an object without a
 * fitting component is asked again in each step of the contact.
 */
#include "game/creature/sensors/SnakeMovementTrigger.h"

#include "engine/physics/Physics.h"
#include "game/creature/limbs/RotatingBody.h"
#include "game/creature/movement/FinishRotation.h"
#include "game/creature/sensors/ITrackPath.h"
#include "game/creature/sensors/ITrackPipe.h"

namespace game {

void SnakeMovementTrigger::OnUpdate()
{
    const engine::Vector3 halfExtents(0.1f, 0.5f, _wiring.detectionDistance / 2);
    engine::Collider* hit = nullptr;
    if (engine::Physics::OverlapBox(Host().Position() + Host().Forward(), halfExtents, Host().Rotation(),
                                    _wiring.layerMask, {&hit, 1}) == 0)
        return;

    const std::int64_t id = hit->Host().InstanceId();
    // The search comes first, because Meet raises the event and must not run again for a used
    // element.
    if (std::ranges::find(_usedTriggers, id) == _usedTriggers.end() && Meet(hit->Host()))
        _usedTriggers.push_back(id);
}

bool SnakePathTrigger::Meet(engine::GameObject& element)
{
    const ITrackPath* path = element.GetComponent<ITrackPath>();
    if (path)
        OnTriggered.Raise(path->GetMovement());
    return path != nullptr;
}

bool SnakeRotationTrigger::Meet(engine::GameObject& element)
{
    ITrackPipe* pipe = element.GetComponent<ITrackPipe>();
    if (pipe)
        OnTriggered.Raise(pipe->GetMovement(Position));

    const RotatingBody* body = element.GetComponent<RotatingBody>();
    if (body)
        OnTriggered.Raise(
            std::make_shared<FinishRotation>(element, body->EntryPoint(), body->ExitPoint(), body->RotatingAxisType()));
    // An element with both components raises the event twice, the pipe's movement first.
    return pipe || body;
}

} // namespace game
