/*
 * Keeps the newest log text in one static string for the on-screen console: in a debug build the
 * installer binds the collector as a singleton that is not lazy, and its constructor subscribes to
 * the engine's log.
 */
#include "sdk/debug/HalvorenDebug.h"

#include "engine/core/Log.h"
#include "sdk/LoadHooks.h"
#include "sdk/core/BuildKind.h"
#include "sdk/core/Halvoren.h"
#include "sdk/core/Text.h"
#include "sdk/platform/EngineEventsDispatcher.h"

namespace sdk {

void DebugConfiguration::Configure()
{
    Halvoren::GetServiceLocator().AddInstaller(std::make_unique<DebugInstaller>());
}

void DebugInstaller::Install(IServiceLocator& locator)
{
    if (_isDebug)
        locator.Bind<HalvorenDebug>().AsSingleton(/*isLazy=*/false);
}

bool HalvorenDebug::IsDebug()
{
    return IsDevelopmentBuild();
}

void HalvorenDebug::CleanLog()
{
    _log.clear();
    OnLogMessage.Raise();
}

HalvorenDebug::HalvorenDebug()
{
    _logSubscriptions.Add(engine::Log::OnMessage().Subscribe(
        this, [](engine::Severity, std::string_view message) { LogMessage(message); }));
    Halvoren::OnInitialized.Subscribe(this, &HalvorenDebug::Initialize);
}

void HalvorenDebug::Initialize()
{
    Resolve<IEngineEventsDispatcher>()->OnDispatcherDestroy.Subscribe(this, [this] { _logSubscriptions.Clear(); });
}

void HalvorenDebug::LogMessage(std::string_view message)
{
    // The new line goes in front, so the cut at 5000 drops the oldest text. It counts UTF-16
    // units, not bytes, hence the conversion there and back.
    _log = ToUtf8(ToUtf16(std::string(message) + '\n' + _log).substr(0, MaxLogLength));
    OnLogMessage.Raise();
}

} // namespace sdk
