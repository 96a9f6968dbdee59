#include "sdk/core/ModulesInitializer.h"

#include "engine/core/Log.h"
#include "sdk/core/Halvoren.h"
#include "sdk/core/InitObserver.h"
#include "sdk/settings/CoreSettings.h"

namespace sdk {

using engine::NameOf;

bool ModulesInitializer::AddInitializer(IModuleInitializer* initializer)
{
    ILogger& logger = Halvoren::GetLogger();
    if (_isInitialized)
        logger.LogError("Cannot add module initializer, when modules already initialized.");
    else if (!initializer)
        logger.LogError("Initializer cannot be null.");
    else if (!_modulesInitializers.emplace(initializer->Module(), initializer).second)
        logger.LogError(fmt::format("{} initializer already added!", NameOf(initializer->Module())));
    else
        return true;
    return false;
}

engine::Routine ModulesInitializer::InitializeAllModules()
{
    if (_isInitialized)
        co_return;
    for (const auto& entry : _modulesInitializers) {
        if (entry.second->IsInitialized())
            continue;
        if (LacksAcceptance(entry.first)) {
            Halvoren::GetLogger().LogWarning(NameOf(entry.first) + "Module stays off: the privacy module has failed.");
            continue;
        }
        try {
            co_await InitializeModule(entry.second);
        } catch (...) {
            engine::Log::CurrentException();
        }
    }
    _isInitialized = true;
}

engine::Routine ModulesInitializer::InitializeModule(IModuleInitializer* initializer)
{
    const ModuleType module = initializer->Module();
    IInitObserver* observer = _serviceLocator->Resolve<IInitObserver>();
    const float startTime = observer ? observer->CurrentTime() : 0;
    Halvoren::GetLogger().LogInfo(NameOf(module) + "Module Initialization");
    co_await initializer->Initialize();
    if (observer)
        observer->SetModuleInitTime(module, startTime);
    OnModuleInitialized.Raise(module);
}

bool ModulesInitializer::LacksAcceptance(ModuleType module) const
{
    const CoreSettings* settings = _serviceLocator->Resolve<CoreSettings>();
    const bool isAcceptanceDue = settings && settings->IsPrivacyPolicyEnabled;
    const bool sendsData = module == ModuleType::Analytics || module == ModuleType::Advertising;
    return isAcceptanceDue && sendsData && !IsModuleInitialized(ModuleType::PrivacyPolicy);
}

bool ModulesInitializer::IsModuleInitialized(ModuleType module) const
{
    const auto found = _modulesInitializers.find(module);
    return found != _modulesInitializers.end() && found->second->IsInitialized();
}

} // namespace sdk
