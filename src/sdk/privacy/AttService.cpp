/*
 * Answers whether the player may be tracked, through whichever IAttService is bound. The
 * implementation here asks the player nothing and reports tracking as enabled, and its installer
 * reports that it need not be installed.
 */
#include "sdk/privacy/AttService.h"

#include "sdk/LoadHooks.h"
#include "sdk/core/Halvoren.h"
#include "sdk/core/Installers.h"

namespace sdk {

namespace {

class AttService final : public IAttService {
    bool IsTrackingEnabled() const override { return true; }
    engine::Routine RequestAttAuthorization() override { co_return; }
};

class AttModuleInstaller final : public AbstractModuleInstaller {
    ModuleType Module() const override { return ModuleType::Att; }
    bool IsModuleNeedToBeInstalled() const override { return false; }
    void InstallModule() override { GetServiceLocator().Bind<IAttService>().AsSingleton<AttService>(); }
    engine::Routine InitializeModule() override
    {
        // With a service bound, the module's start waits for the request to finish; without one it
        // ends at once.
        if (auto* service = GetServiceLocator().Resolve<IAttService>())
            co_await service->RequestAttAuthorization();
    }
};

} // namespace

void AttModuleConfiguration::Configure()
{
    Halvoren::GetServiceLocator().AddInstaller(std::make_unique<AttModuleInstaller>());
}

bool IsTrackingAuthorized()
{
    // With nothing bound the answer is false, although AttService itself would say true.
    const IAttService* service = Resolve<IAttService>();
    return service && service->IsTrackingEnabled();
}

} // namespace sdk
