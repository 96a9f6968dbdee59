/*
 * Times the start-up and collects the results per module in one HalvorenInitInfo, which
 * InitCompleted hands to its listeners. InitStarted must come first, because the other times are
 * offsets from the moment it stores. A watched service passes through two handlers: its start
 * event notes the time, and its first real answer turns the difference into a record.
 */
#include "sdk/core/InitObserver.h"

#include "engine/core/Time.h"
#include "sdk/core/Halvoren.h"
#include "sdk/core/Logger.h"

#include <fmt/format.h>

#include <algorithm>

namespace sdk {

float ModuleInfo::UserDependentTime() const
{
    float time = 0;
    for (const TimeRecord& record : Records)
        if (record.IsUserDependent)
            time += record.Time;
    return time;
}

float InitObserver::CurrentTime() const
{
    // If InitStarted ran at 2.5 s and the engine clock now shows 4.0 s, this gives 1.5. Before
    // InitStarted the offset is 0, so the result is the engine's own time.
    return static_cast<float>(engine::Time::UnscaledNow()) - _info.TimeSinceStartup;
}

void InitObserver::InitStarted()
{
    Halvoren::GetLogger().LogInfo("Start HalvorenSDK initialization");
    _info.TimeSinceStartup = static_cast<float>(engine::Time::UnscaledNow());
}

void InitObserver::InitCompleted()
{
    _info.InitTime = CurrentTime();
    Halvoren::GetLogger().LogInfo(fmt::format("HalvorenSDK initialization time {}", _info.InitTime));
    OnInitDataReady.Raise(_info);
}

float InitObserver::SetModuleUnitInitTime(ModuleType module, const std::string& name, float startTime, StepWait wait)
{
    const float time = CurrentTime() - startTime;
    ModuleInfo& info = InfoOf(module);
    info.Records.push_back({wait == StepWait::OnPlayer, name, time});
    Halvoren::GetLogger().LogInfo(fmt::format("{} time in {} (+{}) {}", name, info.Name, time, CurrentTime()));
    return time;
}

float InitObserver::SetModuleInitTime(ModuleType module, float startTime)
{
    ModuleInfo& info = InfoOf(module);
    info.InitTime = CurrentTime() - startTime;
    Halvoren::GetLogger().LogInfo(
        fmt::format("{} Initialization time: (+{}) {}", info.Name, info.InitTime, CurrentTime()));
    return info.InitTime;
}

void InitObserver::SubscribeToInitializer(IInitializable* initializer, ModuleType module, std::string_view name)
{
    if (!initializer)
        return;
    // A service that is already being watched keeps its first name and module, and is not
    // subscribed to twice.
    if (const auto [entry, isNew] = _initializers.emplace(initializer, InitializerInfo{std::string(name), module});
        isNew)
        entry->second.Waiting.Add(initializer->OnServiceInitializationStart.Subscribe(
            this, &InitObserver::OnServiceInitializationStart_Handler));
}

ModuleInfo& InitObserver::InfoOf(ModuleType module)
{
    const std::string name = engine::NameOf(module) + "Module";
    // Modules are matched by name and created on first mention. The reference points into a
    // vector, so it must not be kept across a call that may add another module.
    const auto found = std::ranges::find(_info.ModuleInfos, name, &ModuleInfo::Name);
    return found == _info.ModuleInfos.end() ? _info.ModuleInfos.emplace_back(ModuleInfo{name}) : *found;
}

void InitObserver::OnServiceInitializationStart_Handler(IInitializable& service)
{
    InitializerInfo& info = _initializers.at(&service);
    // Drops the start subscription, so a repeated start event cannot reset the clock.
    info.Waiting.Clear();
    info.InitStartTime = CurrentTime();
    info.Waiting.Add(service.OnServiceInitialized.Subscribe(this, &InitObserver::OnServiceInitialized_Handler));
}

void InitObserver::OnServiceInitialized_Handler(IInitializable& service, InitializationStatus status)
{
    if (status == InitializationStatus::None)
        return;
    // Takes the entry out of the map but keeps it alive until the end of this method, so the name
    // and start time are still readable below.
    auto record = _initializers.extract(&service);
    InitializerInfo& info = record.mapped();
    info.Waiting.Clear();
    SetModuleUnitInitTime(info.Module, info.Name, info.InitStartTime, StepWait::Automatic);
}

} // namespace sdk
