/*
 * Holds the current style and, for the running mode, a preloaded next one. A load runs through the
 * coroutine service and ends in a callback: the one from the base Init makes the style current,
 * the one from UpdateState stores it for later. UpdateState works from the counter and style ID in
 * TinyPlayerData, and must run before the base Init reads that ID.
 */
#include "game/run/level/StyleService.h"

#include "game/config/GameConfig.h"
#include "game/player/TinyPlayerData.h"
#include "game/run/level/StyleConfig.h"
#include "game/services/AddressableCoroutineService.h"
#include "game/services/GameSceneReferences.h"
#include "game/services/ResourcesService.h"

namespace game {

namespace {

void RequireLoaded(const engine::AssetHandle<StyleConfig>& handle)
{
    if (!handle.Result())
        throw engine::AssetError("Style operation handler is not valid");
}

} // namespace

void StyleServiceBase::Init()
{
    LoadStyle(TinyPlayerData::CurrentStyleID(), [this](const StyleHandle& handle) { ApplyStyle(handle); });
}

void StyleServiceBase::Dispose()
{
    Collection().Dispose();
}

const StyleConfig& StyleServiceBase::Style() const
{
    if (!_currentStyle)
        throw std::logic_error("No style is loaded");
    return *_currentStyle;
}

const StylesCollection& StyleServiceBase::Collection() const
{
    return _resourcesService.GetGameConfig().StyleConfig;
}

int StyleServiceBase::WrapIndex(int index) const
{
    // With three styles, index 2 stays 2, while 3 and -1 both give 0.
    return index >= 0 && index < std::ssize(Collection().Styles) ? index : 0;
}

void StyleServiceBase::LoadStyle(int index, std::function<void(const StyleHandle&)> onCompleted)
{
    if (Collection().Styles.empty())
        throw engine::AssetError("GameConfig lists no style");
    GameSceneReferences::GetAddressableCoroutineService().GetLoadingTask<StyleConfig>().StartLoading(
        Collection().GetStyleConfig(WrapIndex(index)), engine::Bind(this, std::move(onCompleted)));
}

void StyleServiceBase::ApplyStyle(const StyleHandle& handle)
{
    // Checked before the release, so that a failed load throws while the earlier style is still
    // held.
    RequireLoaded(handle);
    _currentStyleHandle.Release();
    _currentStyleHandle = handle;
    _currentStyle = handle.Result();
}

void StyleService::Init()
{
    // May move the style ID on, so it comes before the load of the current style.
    UpdateState();
    StyleServiceBase::Init();
}

void StyleService::UpdateState()
{
    if (TinyPlayerData::LevelLeftToNextStyle() <= 0) {
        TinyPlayerData::SetLevelLeftToNextStyle(Collection().LevelsToNextStyle);
        TinyPlayerData::SetCurrentStyleID(WrapIndex(TinyPlayerData::CurrentStyleID() + 1));
        // The exchange empties the member, so that the check below can preload again.
        if (_nextStyleHandle.IsValid())
            ApplyStyle(std::exchange(_nextStyleHandle, {}));
    }
    if (TinyPlayerData::LevelLeftToNextStyle() == 1 && !_nextStyleHandle.IsValid() && !_isNextInLoading) {
        // Keeps further calls from starting the same load while the handle is still empty.
        _isNextInLoading = true;
        LoadStyle(TinyPlayerData::CurrentStyleID() + 1, [this](const StyleHandle& handle) {
            // Cleared before the check that may throw, so that a failed load can be tried again.
            _isNextInLoading = false;
            RequireLoaded(handle);
            _nextStyleHandle = handle;
        });
    }
}

} // namespace game
