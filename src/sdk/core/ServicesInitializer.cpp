#include "sdk/core/ServicesInitializer.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "sdk/core/Halvoren.h"
#include "sdk/core/Logger.h"

#include <fmt/format.h>

#include <algorithm>

namespace sdk {

void ServicesInitializer::Initialize(std::span<IInitializable* const> services, bool isTrackingEnabled)
{
    if (services.empty()) {
        Finish(InitializationStatus::None);
        return;
    }

    // All are entered first, or one that answers inside its call would finish the group alone.
    std::vector<IInitializable*> added;
    for (IInitializable* service : services) {
        if (std::ranges::count(_initializingServices, service) == 0) {
            _initializingServices.push_back(service);
            added.push_back(service);
        }
    }
    std::ranges::stable_sort(added, {}, &IInitializable::Priority);
    for (IInitializable* service : added) {
        service->OnServiceInitialized.Subscribe(this, &ServicesInitializer::ServiceOnServiceInitialized);
        try {
            service->Initialize(isTrackingEnabled);
        } catch (...) {
            engine::Log::CurrentException();
            service->OnServiceInitialized.Raise(*service, InitializationStatus::Failed);
        }
    }
}

IInitializable* ServicesInitializer::FindAvailableService(const std::type_info& type) const
{
    for (IInitializable* service : _availableServices)
        if (typeid(*service) == type)
            return service;
    Halvoren::GetLogger().LogError(fmt::format("Service with type {} is empty", engine::TypeName(type)));
    return nullptr;
}

void ServicesInitializer::ServiceOnServiceInitialized(IInitializable& service, InitializationStatus status)
{
    if (status == InitializationStatus::Success) {
        if (std::ranges::count(_availableServices, &service) == 0)
            _availableServices.push_back(&service);
    } else if (status == InitializationStatus::Failed) {
        _isAnyServiceInitializationFailed = true;
        Halvoren::GetLogger().LogError(fmt::format("Service {} initialized with status {}",
                                                   engine::TypeName(typeid(service)), engine::NameOf(status)));
        std::erase(_availableServices, &service);
    }

    std::erase(_initializingServices, &service);
    if (_initializingServices.empty() && !_isInitialized) {
        const auto result =
            _isAnyServiceInitializationFailed ? InitializationStatus::Failed : InitializationStatus::Success;
        Finish(result);
        AfterInitializationCallback(result);
    }
}

void ServicesInitializer::Finish(InitializationStatus status)
{
    // The start-up waits for the flag, so it is set whatever becomes of the callback.
    engine::Guarded([&] { BeforeInitializationCallback(status); });
    _isInitialized = true;
    OnInitialized.Raise(status);
}

} // namespace sdk
