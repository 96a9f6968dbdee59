#pragma once

// The container that wires the SDK's objects together. Main thread only.

#include "sdk/core/BindInfo.h"

#include <span>

namespace sdk {

/// The order in which pending installers run. An `Instant` one installs the moment it is added.
enum class InstallerPriority {
    Instant,
    ModulesInitializer,
    Module,
    Service,
    AnalyticsService,
    AdvertisingService,
    Default
};

class IServiceInstaller {
public:
    virtual ~IServiceInstaller() = default;
    virtual InstallerPriority Priority() const = 0;
    virtual void Install(IServiceLocator& locator) = 0;
};

/// Finds the SDK's services by type: `if (auto* service = locator.Resolve<AppMetricaAnalyticsService>()) ...`.
class IServiceLocator {
public:
    virtual ~IServiceLocator() = default;

    /// `Bind<ILogger>().AsSingleton<Logger>()`. A second binding of a type is refused with a warning.
    template<class T>
    IBindInfo<T> Bind()
    {
        return IBindInfo<T>(static_cast<TypedBindInfo<T>*>(Add(std::make_unique<TypedBindInfo<T>>(*this))));
    }
    /// The instance bound under exactly this type, or null.
    template<class T>
    T* Resolve()
    {
        BindInfo* binding = Find(typeid(T));
        return binding ? static_cast<T*>(binding->Resolve()) : nullptr;
    }
    /// The instances of all bindings whose type is or derives from T, in binding order.
    template<class T>
    std::vector<T*> ResolveMany()
    {
        std::vector<T*> instances;
        for (BindInfo* binding : Bindings())
            if (T* instance = binding->ResolveAs<T>())
                instances.push_back(instance);
        return instances;
    }

    /// A second installer of a class is refused with a warning.
    virtual void AddInstaller(std::unique_ptr<IServiceInstaller> installer) = 0;

private:
    /// Null when the type is already bound.
    virtual BindInfo* Add(std::unique_ptr<BindInfo> binding) = 0;
    virtual BindInfo* Find(const std::type_info& type) const = 0;
    virtual std::vector<BindInfo*> Bindings() const = 0;
};

class ServiceLocator final : public IServiceLocator {
public:
    void AddInstaller(std::unique_ptr<IServiceInstaller> installer) override;
    /// Runs the installers that are pending now, by priority. One that throws is logged, and the others still run.
    void ProcessInstallers();
    /// Removes every binding. The installers stay recorded.
    void Dispose();

private:
    struct InstallerInfo {
        std::unique_ptr<IServiceInstaller> Installer;
        bool IsInstalled = false;

        InstallerPriority Priority() const { return Installer->Priority(); }
        void Install(IServiceLocator& locator);
    };

    BindInfo* Add(std::unique_ptr<BindInfo> binding) override;
    BindInfo* Find(const std::type_info& type) const override;
    std::vector<BindInfo*> Bindings() const override;

    std::vector<std::unique_ptr<BindInfo>> _dependencies;
    std::vector<std::unique_ptr<InstallerInfo>> _serviceInstallers;
};

} // namespace sdk
