#pragma once

// The bases of the modules' and vendors' installers.

#include "sdk/core/ModulesInitializer.h"
#include "sdk/core/ServiceLocator.h"

namespace sdk {

struct CoreSettings;

class AbstractServiceInstaller : public engine::Object, public IServiceInstaller {
public:
    void Install(IServiceLocator& locator) final;

protected:
    virtual void InstallServices() = 0;
    /// Valid from the installation on.
    IServiceLocator& GetServiceLocator() const { return *_serviceLocator; }

private:
    IServiceLocator* _serviceLocator = nullptr;
};

/// Binds a module's services and enters the module for the start-up, unless the module is not needed.
class AbstractModuleInstaller : public AbstractServiceInstaller, public IModuleInitializer {
public:
    InstallerPriority Priority() const final { return InstallerPriority::Module; }
    bool IsInitialized() const final { return _isInitialized; }
    engine::Routine Initialize() final;

protected:
    virtual bool IsModuleNeedToBeInstalled() const = 0;
    virtual void InstallModule() = 0;
    /// The module counts as initialised once this has ended without an exception.
    virtual engine::Routine InitializeModule() = 0;
    const CoreSettings& GetCoreSettings() const;

private:
    void InstallServices() final;

    bool _isInitialized = false;
};

} // namespace sdk
