#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "sdk/core/ServiceLocator.h"

namespace sdk {

class ILogger;
class IModulesInitializer;
class IWebPresenter;
struct Settings;

/// What a game hands to the modules' configuration extensions, such as PrivacyPolicyExtensions.
class Configuration {};

/// The SDK's object and, through its statics, its facade. Instantiating TEMPLATE starts the SDK: the installers run by
/// priority, then the modules one after another. It outlives scene loads, and a second one destroys itself.
class Halvoren : public engine::Component {
public:
    static constexpr std::string_view SDK_VERSION = "1.19.124";
    /// The path of the SDK object's template.
    static constexpr const char* TEMPLATE = "Halvoren/HalvorenSDK";

    static inline engine::Event<> OnInstanceCreated;
    static inline engine::Event<> OnInitializationStarted;
    /// Raised once, when IsInitialized has become true. A handler added later is never called.
    static inline engine::Event<> OnInitialized;

    static Halvoren* Instance() { return _instance; }
    static bool IsInitialized() { return _isInitialized; }

    /// There before the SDK object is: the first call loads the settings and runs the modules' load hooks.
    static ServiceLocator& GetServiceLocator();
    static Configuration& GetConfiguration();
    static ILogger& GetLogger();
    static Settings& GetSettings();
    static IWebPresenter* WebPresenter();
    static IModulesInitializer* GetModulesInitializer();

private:
    void OnCreate() override;
    void OnStart() override;
    engine::Routine Initialize();

    static inline engine::Ref<Halvoren> _instance;
    static inline bool _isInitialized = false;
};

/// The service bound under exactly this type in the SDK's locator, or null.
template<class T>
T* Resolve()
{
    return Halvoren::GetServiceLocator().Resolve<T>();
}

} // namespace sdk
