#pragma once

#include "engine/scene/Component.h"
#include "game/hub/ICoroutineRunnerService.h"

#include <map>

namespace game {

/// A component that lends its routines to plain objects. They end with its object.
class CoroutineRunnerBase : public engine::Component, public ICoroutineRunnerService {
public:
    engine::RoutineHandle StartCoroutine(engine::Routine routine) override;
    engine::RoutineHandle StartCoroutine(std::string methodName, engine::Routine routine) override;
    using ICoroutineRunnerService::StopCoroutine;
    void StopCoroutine(const std::string& methodName) override;
    void StopAllCoroutines() override;

private:
    std::multimap<std::string, engine::RoutineHandle> _namedRoutines;
};

/// The one runner of the process, which every hub registers as ICoroutineRunnerService.
class CoroutineRunnerService : public CoroutineRunnerBase {
private:
    void OnCreate() override { Host().KeepAcrossScenes(); }
};

/// A runner on an object of its own, which disposing destroys.
class LocalCoroutineService : public CoroutineRunnerBase {
public:
    static LocalCoroutineService& Create(std::string objectName);

    void Dispose() override { Host().Destroy(); }
};

} // namespace game
