#pragma once

#include "sdk/core/Initializable.h"

#include <span>

namespace sdk {

/// Starts a group of services by priority and reports once when all have answered. A service that fails or throws never
/// blocks the group, and one that answers again later still joins or leaves the available ones.
class ServicesInitializer : public engine::Object {
public:
    /// `None` for an empty group, `Failed` when any service failed, else `Success`.
    engine::Event<InitializationStatus> OnInitialized;

    bool IsInitialized() const { return _isInitialized; }
    void Initialize(std::span<IInitializable* const> services, bool isTrackingEnabled);

protected:
    virtual void BeforeInitializationCallback(InitializationStatus /*status*/) {}
    /// Not called for an empty group.
    virtual void AfterInitializationCallback(InitializationStatus /*status*/) {}

    /// Those that have answered `Success`.
    std::span<IInitializable* const> AvailableServices() const { return _availableServices; }
    /// The available service of exactly this type; logs an error when there is none.
    IInitializable* FindAvailableService(const std::type_info& type) const;

private:
    void ServiceOnServiceInitialized(IInitializable& service, InitializationStatus status);
    void Finish(InitializationStatus status);

    // The locator owns the services, as it does the group.
    std::vector<IInitializable*> _availableServices;
    std::vector<IInitializable*> _initializingServices;
    bool _isAnyServiceInitializationFailed = false;
    bool _isInitialized = false;
};

} // namespace sdk
