/*
 * Declares the hub that registers the arena's services, built as soon as it is constructed; the
 * debug service joins later, through RegisterDebug.
 */
#pragma once

#include "game/hub/ServicesHubBase.h"

namespace game {

/// The arena's services.
class CrusherServicesHub final : public ServicesHubBase {
public:
    explicit CrusherServicesHub(ICoroutineRunnerService& coroutineRunnerService) { Build(coroutineRunnerService); }

    void RegisterDebug(IStateMachine& gameStateMachine) override;

private:
    void RegisterServices(ICoroutineRunnerService& runner) override;
};

} // namespace game
