/*
 * Connects installers to the start-up: a module that is needed binds its services, then registers
 * itself to be initialised later.
 */
#include "sdk/core/Installers.h"

#include "sdk/settings/CoreSettings.h"

namespace sdk {

void AbstractServiceInstaller::Install(IServiceLocator& locator)
{
    _serviceLocator = &locator;
    InstallServices();
}

void AbstractModuleInstaller::InstallServices()
{
    if (!IsModuleNeedToBeInstalled())
        return;
    InstallModule();
    // The modules' initializer must already be bound here, so its installer has to run before any
    // module's.
    GetServiceLocator().Resolve<IModulesInitializer>()->AddInitializer(this);
}

engine::Routine AbstractModuleInstaller::Initialize()
{
    co_await InitializeModule();
    _isInitialized = true;
}

const CoreSettings& AbstractModuleInstaller::GetCoreSettings() const
{
    return *GetServiceLocator().Resolve<CoreSettings>();
}

} // namespace sdk
