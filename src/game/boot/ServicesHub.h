/*
 * Declares the running mode's hub, which calls Build from its own constructor because virtual
 * calls in a base constructor would miss its overrides.
 */
#pragma once

#include "game/hub/ServicesHubBase.h"

namespace game {

/// The running mode's services.
class ServicesHub final : public ServicesHubBase {
public:
    explicit ServicesHub(ICoroutineRunnerService& coroutineRunnerService) { Build(coroutineRunnerService); }

    void RegisterDebug(IStateMachine& gameStateMachine) override;

private:
    void RegisterServices(ICoroutineRunnerService& runner) override;
};

} // namespace game
