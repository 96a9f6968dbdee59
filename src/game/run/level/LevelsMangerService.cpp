/*
 * Carries the run from level to level by keeping the current level's template and fetching the
 * next one while the player is still playing. Init finds the first slot that holds a level and
 * loads it, and each game start then loads the slot after the current one into `_handles`.
 * LoadCurrentLevel destroys the old object, moves on to the prepared template if the index has
 * changed, and builds and styles the new level. The template of the first level must have arrived
 * before that, which IsReady reports.
 */
#include "game/run/level/LevelsMangerService.h"

#include "engine/core/Log.h"
#include "engine/scene/Loop.h"
#include "game/config/GameConfig.h"
#include "game/hub/ServicesHubBase.h"
#include "game/player/TinyPlayerData.h"
#include "game/run/level/GameService.h"
#include "game/run/level/LevelController.h"
#include "game/run/level/StyleService.h"
#include "game/services/GameObjectsService.h"
#include "game/services/ResourcesService.h"
#include "game/services/analytics/HalvorenSDKExtensions.h"

namespace game {

using engine::Log;

LevelsMangerService::LevelsMangerService(GameObjectsService& gameObjectsService, ResourcesService& resourcesService,
                                         StyleService& styleService)
    : LevelsMangerServiceBase(gameObjectsService, resourcesService), _styleService(styleService)
{}

void LevelsMangerService::Init()
{
    _gameService = Service<GameService>();
    _subscriptions.Add(_gameService->OnGameStarted.Subscribe(this, &LevelsMangerService::LoadNextLevel));
    Restore(TinyPlayerData::CurrentLevelIndex());

    if (SkipEmptyLevels()) {
        LoadFirstLevel();
    } else {
        Log::Error("[LevelService] There is no level to play from index {} on", _currentLevelIndex);
        engine::Application::RequestQuit(EXIT_FAILURE);
    }
}

void LevelsMangerService::Dispose()
{
    _subscriptions.Clear();
    _handles.clear();
}

// Nothing is changed until a level is found, so after a failure the index still names the slot
// where the search began.
bool LevelsMangerService::SkipEmptyLevels()
{
    // Within this many slots the search has seen the rest of the base list and the whole loop.
    const GameConfig& config = _resourcesService.GetGameConfig();
    const int limit = config.BaseLevels->Length() + config.LoopLevels->Length();
    int skipCount = 0;
    while (_resourcesService.LoadLevelReference(_currentLevelIndex + skipCount).IsEmpty())
        if (++skipCount >= limit)
            return false;

    // Each skipped slot is reported and moves both the index and the additional term by one. From
    // index 5 with two empty slots, the index becomes 7 and the term grows by 2, which
    // StoreLevelIndex takes off again.
    for (; skipCount > 0; --skipCount) {
        HalvorenSDKExtensions::NotifyLevelLoadFailed(_currentLevelIndex++);
        TinyPlayerData::SetAdditionalTerm(TinyPlayerData::AdditionalTerm() + 1);
    }
    return true;
}

void LevelsMangerService::LoadFirstLevel()
{
    const LevelReference& reference = _resourcesService.LoadLevelReference(_currentLevelIndex);
    StartLoading(reference, engine::Bind(this, [this, guid = reference.Guid()](const LevelHandle& handle) {
                     if (!handle.Result()) {
                         Log::Error("Level prefab is not loaded");
                         return;
                     }
                     // The first template also goes into `_handles`, so a later slot with the same
                     // GUID needs no second load.
                     _currentLevelPrefab = _handles[guid] = *handle.Result();
                     _isReady = true;
                 }));
}

void LevelsMangerService::LoadNextLevel()
{
    if (_isDebugMode)
        return;
    const int index = _currentLevelIndex + 1;
    const LevelReference& reference = _resourcesService.LoadLevelReference(index);
    if (reference.IsEmpty()) {
        HalvorenSDKExtensions::NotifyLevelLoadFailed(index);
        return;
    }
    // Set before the check below, because RetireLevel looks the template up by this GUID even when
    // it was loaded long ago.
    _nextLevelGuid = reference.Guid();
    if (_handles.contains(_nextLevelGuid))
        return;
    StartLoading(reference, engine::Bind(this, [this, guid = reference.Guid()](const LevelHandle& handle) {
                     if (handle.Result()) {
                         _handles.emplace(guid, *handle.Result());
                     } else {
                         Log::Info("Level prefab is not loaded");
                         LoadNextLevel();
                     }
                 }));
}

void LevelsMangerService::LoadCurrentLevel()
{
    // Must run before `_prevLevelIndex` is updated, since it compares the two indices to tell a
    // replay from a step forward.
    RetireLevel();
    _prevLevelIndex = _currentLevelIndex;
    _currentLevelController = _gameObjectsService.LoadLevel(_currentLevelPrefab).RequireComponent<LevelController>();
    _styleService.UpdateState();
    _currentLevelController->ApplyStyle(_styleService.Style());
    OnLevelLoaded.Raise();
}

void LevelsMangerService::RetireLevel()
{
    if (_currentLevelController) {
        _currentLevelController->Host().Destroy();
        OnLevelRemoved.Raise();
    }
    // A replay of the same index keeps its template, and so does a step for which no next level
    // was prepared. Going from index 3 to 4 takes the prepared one.
    if (_prevLevelIndex == _currentLevelIndex || _nextLevelGuid.empty())
        return;
    const auto next = _handles.find(_nextLevelGuid);
    // The next level has not arrived yet, so the old template is built once more. The GUID is
    // kept, and a later call can still find it.
    if (next == _handles.end()) {
        Log::Error("[LevelService] Next level prefab is null!");
        return;
    }
    _currentLevelPrefab = next->second;
    _nextLevelGuid.clear();
}

void LevelsMangerService::StoreLevelIndex()
{
    TinyPlayerData::SetLevelLeftToNextStyle(TinyPlayerData::LevelLeftToNextStyle() - 1);
    // Saves the index without the skipped empty slots: 7 with a term of 2 is stored as 5.
    TinyPlayerData::SetCurrentLevelIndex(_currentLevelIndex - TinyPlayerData::AdditionalTerm());
}

} // namespace game
