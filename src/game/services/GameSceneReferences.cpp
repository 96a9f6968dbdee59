/*
 * Hands one scene's wiring to the static getters through `_published`, so Init must run before a
 * getter that reads the wiring or the runner is called.
 */
#include "game/services/GameSceneReferences.h"

#include "game/services/AddressableCoroutineService.h"

namespace game {

void GameSceneReferences::Init()
{
    if (!_eventSystem)
        _eventSystem = _wiring.eventSystemPrefab.Instantiate();
    _eventSystem->KeepAcrossScenes();
    if (!_coroutineRunner)
        _coroutineRunner = _wiring.coroutineRunnerPrefab.Instantiate<ICoroutineRunnerService>();
    _published = this;
}

AddressableCoroutineService& GameSceneReferences::GetAddressableCoroutineService()
{
    return *Published().addressableCoroutineService;
}

} // namespace game
