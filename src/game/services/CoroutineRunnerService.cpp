/*
 * Starts routines on the component and also keeps the handles of named ones, so that they can be
 * stopped by name.
 */
#include "game/services/CoroutineRunnerService.h"

namespace game {

engine::RoutineHandle CoroutineRunnerBase::StartCoroutine(engine::Routine routine)
{
    return Component::StartCoroutine(std::move(routine));
}

engine::RoutineHandle CoroutineRunnerBase::StartCoroutine(std::string methodName, engine::Routine routine)
{
    const engine::RoutineHandle handle = StartCoroutine(std::move(routine));
    // Sweeps out entries whose handle tests false, so the map does not keep them.
    std::erase_if(_namedRoutines, [](const auto& named) { return !named.second; });
    _namedRoutines.emplace(std::move(methodName), handle);
    return handle;
}

void CoroutineRunnerBase::StopCoroutine(const std::string& methodName)
{
    // One name may stand for several routines. Each pass takes one entry out before stopping it;
    // an unknown name ends the loop at once.
    while (const auto named = _namedRoutines.extract(methodName))
        named.mapped().Stop();
}

void CoroutineRunnerBase::StopAllCoroutines()
{
    Component::StopAllCoroutines();
}

LocalCoroutineService& LocalCoroutineService::Create(std::string objectName)
{
    return engine::GameObject::Create(std::move(objectName)).AddComponent<LocalCoroutineService>();
}

} // namespace game
