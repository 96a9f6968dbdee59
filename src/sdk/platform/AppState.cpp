#include "sdk/platform/AppState.h"

#include "device/AppLifeCycle.h"
#include "sdk/core/Halvoren.h"
#include "sdk/core/Logger.h"

namespace sdk {

void AppState::Initialize(engine::Owner owner)
{
    static bool isListening = false;
    if (std::exchange(isListening, true))
        return;
    device::AppLifeCycle::OnForeground().Subscribe(owner, [] {
        Halvoren::GetLogger().LogInfo("AppStateListenerAndroid: App state: Foreground");
        OnForeground.Raise();
    });
    device::AppLifeCycle::OnBackground().Subscribe(owner, [] {
        Halvoren::GetLogger().LogInfo("AppStateListenerAndroid: App state: Background");
        OnBackground.Raise();
    });
}

} // namespace sdk
