#pragma once

#include "engine/scene/Routine.h"
#include "game/hub/IService.h"

#include <string>

namespace game {

/// Runs routines for objects that are not scene components. The hub's runner outlives scenes, but each mode's load
/// state stops everything on it.
class ICoroutineRunnerService : public IService {
public:
    virtual engine::RoutineHandle StartCoroutine(engine::Routine routine) = 0;
    /// The same under a name by which it can be stopped.
    virtual engine::RoutineHandle StartCoroutine(std::string methodName, engine::Routine routine) = 0;
    /// An empty handle is ignored.
    void CustomStopCoroutine(engine::RoutineHandle handle) { StopCoroutine(handle); }
    void StopCoroutine(engine::RoutineHandle handle) { handle.Stop(); }
    virtual void StopCoroutine(const std::string& methodName) = 0;
    virtual void StopAllCoroutines() = 0;
};

} // namespace game
