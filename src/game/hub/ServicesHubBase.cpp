/*
 * Keeps services in a list in registration order, with side lists of those that want updates or
 * focus calls. Build registers everything before it initialises anything, so an Init can look up
 * any service of the hub, whereas a service's constructor finds only those registered earlier.
 * Lookups compare type descriptors in a linear search.
 */
#include "game/hub/ServicesHubBase.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace game {

ServicesHubBase::ServicesHubBase()
{
    // Set before the mode's hub starts registering, so that services can already reach the hub
    // from their own constructors.
    _container = this;
}

ServicesHubBase::~ServicesHubBase()
{
    // Services refer to those registered before them.
    while (!_services.empty())
        _services.pop_back();
}

void ServicesHubBase::Build(ICoroutineRunnerService& coroutineRunnerService)
{
    RegisterServices(coroutineRunnerService);
    InitServices();
    OnServicesInitialized.Raise();
}

void ServicesHubBase::InitServices()
{
    for (const Entry& entry : _services)
        if (entry.service)
            entry.service->Init();
    _isServicesInitialized = true;
}

void ServicesHubBase::Update()
{
    for (IUpdateableService* service : _updateableServices)
        service->Update();
}

void ServicesHubBase::OnApplicationFocus()
{
    for (IFocusRequireableService* service : _focusRequireableServices)
        service->OnApplicationFocus();
}

void ServicesHubBase::Dispose()
{
    for (const Entry& entry : _services)
        if (entry.service)
            entry.service->Dispose();
}

ServicesHubBase& ServicesHubBase::Add(Entry entry)
{
    // Checked before any list is touched, so a refused duplicate leaves the hub as it was.
    if (Find(*entry.type))
        throw std::invalid_argument(
            fmt::format("Service typeof({}) has been registered", engine::TypeName(*entry.type)));
    // IService is a virtual base, from which static_cast cannot go down. A null service passes
    // both casts as null and is only stored.
    if (auto* updateable = dynamic_cast<IUpdateableService*>(entry.service))
        _updateableServices.push_back(updateable);
    if (auto* focusRequireable = dynamic_cast<IFocusRequireableService*>(entry.service))
        _focusRequireableServices.push_back(focusRequireable);
    _services.push_back(std::move(entry));
    return *this;
}

const ServicesHubBase::Entry* ServicesHubBase::Find(const std::type_info& type) const
{
    // The game is one binary, so a type has one descriptor and no names need to be compared.
    const auto found = std::ranges::find(_services, &type, &Entry::type);
    // The pointer leads into the vector, so the next registration may invalidate it.
    return found == _services.end() ? nullptr : &*found;
}

void* ServicesHubBase::Get(const std::type_info& type) const
{
    const Entry* entry = Find(type);
    if (!entry) {
        const std::string message = fmt::format("key not found {}", engine::TypeName(type));
        engine::Log::Info(message);
        throw std::out_of_range(message);
    }
    if (!entry->typed)
        throw std::runtime_error("There is no manager of type " + engine::TypeName(type) + "!");
    // Resolve casts this back to the very type it was stored as, which a void pointer requires.
    return entry->typed;
}

} // namespace game
