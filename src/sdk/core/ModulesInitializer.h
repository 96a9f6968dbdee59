#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/scene/Routine.h"
#include "sdk/core/BindInfo.h"

#include <map>

namespace sdk {

/// The SDK's modules, in the order in which they start.
ENGINE_ENUM(ModuleType, PrivacyPolicy, Att, Analytics, Advertising, WebPresenter);

class IModuleInitializer {
public:
    virtual ~IModuleInitializer() = default;

    virtual ModuleType Module() const = 0;
    virtual bool IsInitialized() const = 0;
    /// The next module waits until this routine has ended.
    virtual engine::Routine Initialize() = 0;
};

class IModulesInitializer {
public:
    virtual ~IModulesInitializer() = default;

    engine::Event<ModuleType> OnModuleInitialized;

    /// Refuses, with an error, a second one for a module and any after the start-up.
    virtual bool AddInitializer(IModuleInitializer* initializer) = 0;
    virtual engine::Routine InitializeAllModules() = 0;
    virtual bool IsModuleInitialized(ModuleType module) const = 0;
};

/// Starts the modules one after another. One that throws is logged and left behind; if that is the privacy module,
/// the modules that need the player's acceptance stay off.
class ModulesInitializer final : public IModulesInitializer, public IResolvable {
public:
    void ResolveDependencies(IServiceLocator& locator) override { _serviceLocator = &locator; }
    bool AddInitializer(IModuleInitializer* initializer) override;
    engine::Routine InitializeAllModules() override;
    bool IsModuleInitialized(ModuleType module) const override;

private:
    engine::Routine InitializeModule(IModuleInitializer* initializer);
    bool LacksAcceptance(ModuleType module) const;

    std::map<ModuleType, IModuleInitializer*> _modulesInitializers; ///< The locator owns them.
    IServiceLocator* _serviceLocator = nullptr;
    bool _isInitialized = false;
};

} // namespace sdk
