/*
 * Builds the service locator and drives the SDK's start-up. The first GetServiceLocator call
 * creates the locator, whoever makes it, and the static getters for services resolve from that one
 * object. OnCreate adds helper components to the host object and binds them; OnStart then launches
 * the Initialize coroutine, which processes the installers, awaits the modules and raises the
 * final event.
 */
#include "sdk/core/Halvoren.h"

#include "engine/assets/Record.h"
#include "sdk/LoadHooks.h"
#include "sdk/core/AppUtility.h"
#include "sdk/core/InitObserver.h"
#include "sdk/platform/AppState.h"
#include "sdk/platform/CoroutineRunner.h"
#include "sdk/platform/EngineEventsDispatcher.h"
#include "sdk/platform/ScreenUtility.h"
#include "sdk/platform/WebPresenter.h"
#include "sdk/settings/Settings.h"

#include <fmt/format.h>

namespace sdk {

namespace {

class LoggerInstaller final : public IServiceInstaller {
public:
    explicit LoggerInstaller(std::shared_ptr<LoggingSettings> settings) : _settings(std::move(settings)) {}

    InstallerPriority Priority() const override { return InstallerPriority::Instant; }
    void Install(IServiceLocator& locator) override
    {
        locator.Bind<LoggingSettings>().FromInstance(_settings);
        locator.Bind<ILogger>().AsSingleton<Logger>();
    }

private:
    std::shared_ptr<LoggingSettings> _settings;
};

class ModulesInitializerInstaller final : public IServiceInstaller {
public:
    InstallerPriority Priority() const override { return InstallerPriority::ModulesInitializer; }
    void Install(IServiceLocator& locator) override
    {
        locator.Bind<IModulesInitializer>().AsSingleton<ModulesInitializer>();
    }
};

// Throws instead of returning null, so callers can dereference the result without a check.
std::shared_ptr<Settings> RequireSettings()
{
    if (std::shared_ptr<Settings> settings = Settings::Instance())
        return settings;
    throw engine::AssetError(
        fmt::format("{}/{}.json is missing", HalvorenConstants::ResourcesFolder, Settings::SettingsAssetName));
}

void RaiseOnce(engine::Event<>& event)
{
    event.Raise();
    event.Clear();
}

} // namespace

ServiceLocator& Halvoren::GetServiceLocator()
{
    // Never freed: its services must not be torn down after the engine's own statics.
    static ServiceLocator* locator = nullptr;
    if (!locator) {
        // Read before the locator is allocated: if the settings are missing, the exception leaves
        // the pointer null and the next call tries again.
        const std::shared_ptr<Settings> settings = RequireSettings();
        locator = new ServiceLocator;
        locator->Bind<AppUtility>().AsSingleton();
        // The aliasing constructor points at the member but shares ownership of the whole Settings
        // object, which therefore lives as long as the installer needs it.
        locator->AddInstaller(
            std::make_unique<LoggerInstaller>(std::shared_ptr<LoggingSettings>(settings, &settings->LoggingSettings)));
        locator->AddInstaller(std::make_unique<SettingsInstaller>(settings));
        locator->AddInstaller(std::make_unique<ModulesInitializerInstaller>());
        // Runs after the pointer is set, so a hook that calls GetServiceLocator gets this locator
        // and does not start building a second one.
        RunLoadHooks();
    }
    return *locator;
}

Configuration& Halvoren::GetConfiguration()
{
    static Configuration configuration;
    return configuration;
}

ILogger& Halvoren::GetLogger()
{
    return *Resolve<ILogger>();
}

Settings& Halvoren::GetSettings()
{
    return *RequireSettings();
}

IWebPresenter* Halvoren::WebPresenter()
{
    return Resolve<IWebPresenter>();
}

IModulesInitializer* Halvoren::GetModulesInitializer()
{
    return Resolve<IModulesInitializer>();
}

void Halvoren::OnCreate()
{
    engine::GameObject& host = Host();
    // A duplicate leaves before it binds anything, so the bindings and _instance stay those of the
    // first object.
    if (_instance) {
        SetEnabled(false);
        host.Destroy();
        return;
    }
    _instance = this;

    auto& mainThread = host.AddComponent<MainThreadDispatcher>();
    auto& engineEvents = host.AddComponent<EngineEventsDispatcher>();
    auto& runner = host.AddComponent<CoroutineRunner>();
    auto& orientation = host.AddComponent<ScreenOrientationService>();

    ServiceLocator& locator = GetServiceLocator();
    locator.Bind<Halvoren>().FromInstance(*this);
    locator.Bind<MainThreadDispatcher>().FromInstance(mainThread);
    locator.Bind<ScreenUtility>().AsSingleton();
    locator.Bind<IEngineEventsDispatcher>().FromInstance(engineEvents);
    locator.Bind<ICoroutineRunner>().FromInstance(runner);
    locator.Bind<IScreenOrientationService>().FromInstance(orientation);
    if (!GetSettings().CoreSettings.UseInAppWebPresenter)
        locator.Bind<IWebPresenter>().FromInstance(host.AddComponent<NativeWebPresenter>());

    AppState::Initialize(host);
    host.KeepAcrossScenes();
    OnInstanceCreated.Raise();
}

void Halvoren::OnStart()
{
    StartCoroutine(Initialize());
}

engine::Routine Halvoren::Initialize()
{
    ServiceLocator& locator = GetServiceLocator();
    const auto observer = std::make_shared<InitObserver>();
    locator.Bind<IInitObserver>().FromInstance(observer);
    // Logs through ILogger, which must therefore be resolvable before ProcessInstallers is called.
    // It also sets the zero point for CurrentTime.
    observer->InitStarted();
    RaiseOnce(OnInitializationStarted);

    locator.ProcessInstallers();
    co_await GetModulesInitializer()->InitializeAllModules();
    co_await engine::EndOfFrame();

    // Handlers of OnInitDataReady run inside this call, while IsInitialized still answers false.
    observer->InitCompleted();
    _isInitialized = true;
    RaiseOnce(OnInitialized);
}

} // namespace sdk
