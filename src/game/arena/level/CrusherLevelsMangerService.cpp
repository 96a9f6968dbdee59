/*
 * Holds the templates of the current and the next arena and exchanges the arena under a base level
 * that is built once. Init starts loading the current template, each game start requests the
 * following one, and LoadCurrentLevel puts the current one in place. When the level index has
 * changed since the last placement, the preloaded template first becomes the current one. A game
 * must therefore have started, and its preload been requested, before a move to another level.
 */
#include "game/arena/level/CrusherLevelsMangerService.h"

#include "game/arena/level/CrusherArena.h"
#include "game/arena/level/CrusherGameService.h"
#include "game/arena/level/CrusherLevelController.h"
#include "game/arena/level/CrusherStyleService.h"
#include "game/config/GameConfig.h"
#include "game/hub/ServicesHubBase.h"
#include "game/player/TinyPlayerData.h"
#include "game/services/GameObjectsService.h"
#include "game/services/ResourcesService.h"

namespace game {

namespace {

// Turns a failed load into an exception that carries the loader's error text. For the next arena
// this check is all the callback does; its template is fetched in TakeNextLevel.
void RequireSuccess(const engine::AssetHandle<engine::Template>& handle)
{
    if (handle.Status() != engine::LoadStatus::Succeeded)
        throw std::runtime_error("Level prefab is not loaded: " + handle.Error());
}

} // namespace

CrusherLevelsMangerService::CrusherLevelsMangerService(GameObjectsService& gameObjectsService,
                                                       ResourcesService& resourcesService,
                                                       CrusherStyleService& styleService)
    : LevelsMangerServiceBase(gameObjectsService, resourcesService), _styleService(styleService)
{}

void CrusherLevelsMangerService::Init()
{
    // The stored index goes in before the load below, which picks its prefab by
    // _currentLevelIndex.
    Restore(TinyPlayerData::CrusherLevelIndex());
    Service<CrusherGameService>().OnGameStarted.Subscribe(this, &CrusherLevelsMangerService::OnGameStarted_Handler);

    _currentLevelReference = _resourcesService.LoadCrusherLevelPrefab(_currentLevelIndex);
    StartLoading(_currentLevelReference, engine::Bind(this, [this](const LevelHandle& handle) {
                     RequireSuccess(handle);
                     // IsReady turns true only here, so LoadCurrentLevel has no template to place
                     // until this callback has run.
                     _currentLevelPrefab = *handle.Result();
                 }));
}

void CrusherLevelsMangerService::Dispose()
{
    _currentLevelReference.Release();
    _nextLevelReference.Release();
}

void CrusherLevelsMangerService::OnGameStarted_Handler()
{
    if (_isDebugMode)
        return;
    // Starting the same level again requests the same arena again, so the earlier reference is
    // given up first.
    _nextLevelReference.Release();
    _nextLevelReference = _resourcesService.LoadCrusherLevelPrefab(_currentLevelIndex + 1);
    StartLoading(_nextLevelReference, RequireSuccess);
}

bool CrusherLevelsMangerService::LoadCurrentLevel()
{
    const bool hadBaseLevel = _currentLevelController != nullptr;
    if (hadBaseLevel) {
        // An unchanged index means a replay, and the current template serves again. After a move
        // from 3 to 4 the template preloaded during level 3 is taken.
        if (_prevLevelIndex != _currentLevelIndex)
            TakeNextLevel();
        // Must run before SetCrusherArena below, because it finds the old arena through the
        // controller.
        RemoveArena();
    } else {
        engine::GameObject& baseLevel =
            _gameObjectsService.LoadLevel(_resourcesService.GetGameConfig().CrusherBaseLevel);
        _currentLevelController = baseLevel.RequireComponent<CrusherLevelController>();
    }

    engine::GameObject& arena = _gameObjectsService.LoadLevel(_currentLevelPrefab);
    arena.SetParent(&_currentLevelController->ArenaParent());
    _currentLevelController->SetCrusherArena(arena.RequireComponent<CrusherArena>());

    _prevLevelIndex = _currentLevelIndex;
    // The style is applied only after the new arena has been attached, and listeners are told
    // last, when the controller already knows its arena.
    _currentLevelController->ApplyStyle(_styleService.Style());
    OnLevelLoaded.Raise();
    return hadBaseLevel;
}

void CrusherLevelsMangerService::RemoveArena()
{
    engine::GameObject& arena = _currentLevelController->GetCrusherArena()->Host();
    // Destruction waits for the step's end, and the navigation mesh is rebuilt before that.
    arena.SetActive(false);
    arena.Destroy();
    OnLevelRemoved.Raise();
}

// Does not compare indexes: it takes whatever the last game start preloaded, which is the level
// one above that game's. It throws when there is no valid preload.
void CrusherLevelsMangerService::TakeNextLevel()
{
    if (!_nextLevelReference.Handle().IsValid())
        throw std::runtime_error("Next level prefab reference is not valid");
    // Finishes the load on the spot, should it still be under way.
    _currentLevelPrefab = engine::Template::Load(_nextLevelReference.Guid());
    _currentLevelReference.Release();
    // The reference moves over so that the template now in use stays held, and the emptied one is
    // ready for the next preload.
    _currentLevelReference = std::exchange(_nextLevelReference, {});
}

void CrusherLevelsMangerService::Save() const
{
    TinyPlayerData::SetCrusherLevelIndex(_currentLevelIndex);
}

} // namespace game
