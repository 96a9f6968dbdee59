/*
 * Advances and stores the level index, which a derived service must first set through Restore, and
 * passes level loads to the published scene's coroutine service.
 */
#include "game/services/LevelsMangerServiceBase.h"

#include "game/config/GameConfig.h"
#include "game/services/AddressableCoroutineService.h"
#include "game/services/GameSceneReferences.h"
#include "game/services/ResourcesService.h"

namespace game {

void LevelsMangerServiceBase::IncreaseLevelIndex()
{
    if (_isDebugMode)
        return;
    ++_currentLevelIndex;
    StoreLevelIndex();
}

void LevelsMangerServiceBase::Restore(int storedIndex)
{
    // A stored index of 4 sets both to 4, replacing the -1 that `_prevLevelIndex` starts with.
    _currentLevelIndex = _prevLevelIndex = storedIndex;
    _isDebugMode = _resourcesService.GetGameConfig().IsDebugMode;
}

void LevelsMangerServiceBase::StartLoading(const LevelReference& reference,
                                           std::function<void(const LevelHandle&)> callback)
{
    GameSceneReferences::GetAddressableCoroutineService().GetLoadingTask<engine::Template>().StartLoading(
        reference, std::move(callback));
}

} // namespace game
