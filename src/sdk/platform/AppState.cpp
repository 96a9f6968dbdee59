/*
 * Feeds the two static AppState events from a single component, which Initialize picks by platform
 * and attaches to the given scene object. On Android it relays and logs the device's life-cycle
 * events; elsewhere it turns the engine's focus callback into the same two events.
 */
#include "sdk/platform/AppState.h"

#include "device/AppLifeCycle.h"
#include "sdk/core/Halvoren.h"
#include "sdk/core/Logger.h"

namespace sdk {

namespace {

class AppStateListenerAndroid final : public engine::Component {
public:
    AppStateListenerAndroid()
    {
        device::AppLifeCycle::OnForeground().Subscribe(this, [] { Report("Foreground", AppState::OnForeground); });
        device::AppLifeCycle::OnBackground().Subscribe(this, [] { Report("Background", AppState::OnBackground); });
    }

private:
    static void Report(const std::string& state, engine::Event<>& event)
    {
        Halvoren::GetLogger().LogInfo("AppStateListenerAndroid: App state: " + state);
        event.Raise();
    }
};

class AppStateListenerEngine final : public engine::Component {
    void OnApplicationFocus(bool hasFocus) override
    {
        (hasFocus ? AppState::OnForeground : AppState::OnBackground).Raise();
    }

    void OnDestroy() override
    {
        // The events are static and outlive this component, so subscribers left in them would
        // still be called after the scene object is gone.
        AppState::OnForeground.Clear();
        AppState::OnBackground.Clear();
    }
};

} // namespace

void AppState::Initialize(engine::GameObject& sceneObject, Platform platform)
{
    static bool isListening = false;
    // The exchange answers the old value: false on the first call, true afterwards. A second
    // listener would raise each event twice.
    if (std::exchange(isListening, true))
        return;
    if (platform == Platform::Android)
        sceneObject.AddComponent<AppStateListenerAndroid>();
    else
        sceneObject.AddComponent<AppStateListenerEngine>();
}

} // namespace sdk
