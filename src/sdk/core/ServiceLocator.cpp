#include "sdk/core/ServiceLocator.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "sdk/core/Halvoren.h"
#include "sdk/core/Logger.h"

#include <algorithm>

namespace sdk {

void ServiceLocator::InstallerInfo::Install(IServiceLocator& locator)
{
    if (!std::exchange(IsInstalled, true))
        engine::Guarded([&] { Installer->Install(locator); });
}

void ServiceLocator::AddInstaller(std::unique_ptr<IServiceInstaller> installer)
{
    if (!installer) {
        Halvoren::GetLogger().LogError("Installer cannot be null.");
        return;
    }
    const IServiceInstaller& added = *installer;
    for (const std::unique_ptr<InstallerInfo>& info : _serviceInstallers) {
        if (const IServiceInstaller& present = *info->Installer; typeid(present) == typeid(added)) {
            Halvoren::GetLogger().LogWarning("Installer already added: " + engine::TypeName(typeid(added)));
            return;
        }
    }

    InstallerInfo& info = *_serviceInstallers.emplace_back(std::make_unique<InstallerInfo>());
    info.Installer = std::move(installer);
    if (info.Priority() == InstallerPriority::Instant)
        info.Install(*this);
}

void ServiceLocator::ProcessInstallers()
{
    std::vector<InstallerInfo*> pending;
    for (const std::unique_ptr<InstallerInfo>& info : _serviceInstallers)
        if (!info->IsInstalled)
            pending.push_back(info.get());
    std::ranges::stable_sort(pending, {}, &InstallerInfo::Priority);
    for (InstallerInfo* info : pending)
        info->Install(*this);
}

void ServiceLocator::Dispose()
{
    _dependencies.clear();
}

BindInfo* ServiceLocator::Add(std::unique_ptr<BindInfo> binding)
{
    if (Find(binding->Type())) {
        Halvoren::GetLogger().LogWarning(engine::TypeName(binding->Type()) + " is already binded! Skipped.");
        return nullptr;
    }
    return _dependencies.emplace_back(std::move(binding)).get();
}

BindInfo* ServiceLocator::Find(const std::type_info& type) const
{
    for (const std::unique_ptr<BindInfo>& binding : _dependencies)
        if (binding->Type() == type)
            return binding.get();
    return nullptr;
}

std::vector<BindInfo*> ServiceLocator::Bindings() const
{
    std::vector<BindInfo*> bindings;
    for (const std::unique_ptr<BindInfo>& binding : _dependencies)
        bindings.push_back(binding.get());
    return bindings;
}

} // namespace sdk
