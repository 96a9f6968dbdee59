#pragma once

#include "engine/core/Event.h"
#include "game/hub/IService.h"

#include <vector>

namespace game {

class ICoroutineRunnerService;
class IStateMachine;

/// The registry of one mode's services. It owns them, and initialises, updates and disposes them in registration
/// order. A service is found only under the type that it was registered as.
class ServicesHubBase : public engine::Object {
public:
    /// The latest hub of either mode, from the start of its construction on.
    static engine::Ref<ServicesHubBase> Container() { return _container; }

    ServicesHubBase(const ServicesHubBase&) = delete;
    ~ServicesHubBase() override;

    /// Raised once, at the end of construction.
    engine::Event<> OnServicesInitialized;
    bool IsServicesInitialized() const { return _isServicesInitialized; }

    /// Throws when T was not registered.
    template<class T>
    T& Resolve() const
    {
        return *static_cast<T*>(Get(typeid(T)));
    }
    /// Null when T was not registered.
    template<class T>
    T* TryResolve() const
    {
        const Entry* entry = Find(typeid(T));
        return entry ? static_cast<T*>(entry->typed) : nullptr;
    }

    /// Throws when T is already registered.
    template<class T>
    ServicesHubBase& RegisterService(std::unique_ptr<std::type_identity_t<T>> service)
    {
        return Add({&typeid(T), service.get(), service.get(), std::move(service)});
    }
    /// The same for a service that outlives the hub.
    template<class T>
    ServicesHubBase& RegisterService(std::type_identity_t<T>& service)
    {
        return Add({&typeid(T), &service, &service, nullptr});
    }
    /// Builds a service and registers it under Key: `auto& time = Register<TimeService, ITimeService>(runner, ...)`.
    template<class T, class Key = T, class... Args>
    T& Register(Args&&... args)
    {
        auto service = std::make_unique<T>(std::forward<Args>(args)...);
        T& registered = *service;
        RegisterService<Key>(std::move(service));
        return registered;
    }

    /// Adds the mode's debug service, once its state machine exists.
    virtual void RegisterDebug(IStateMachine& gameStateMachine) = 0;

    void Update();
    void OnApplicationFocus();
    void Dispose();

protected:
    ServicesHubBase();

    /// Registers and initialises the services. A mode's hub calls it from its constructor.
    void Build(ICoroutineRunnerService& coroutineRunnerService);
    virtual void RegisterServices(ICoroutineRunnerService& coroutineRunnerService) = 0;

private:
    struct Entry {
        const std::type_info* type;
        void* typed; ///< The service as its registration type.
        IService* service;
        std::unique_ptr<IService> owned;
    };

    ServicesHubBase& Add(Entry entry);
    const Entry* Find(const std::type_info& type) const;
    void* Get(const std::type_info& type) const;
    void InitServices();

    static inline engine::Ref<ServicesHubBase> _container;

    std::vector<Entry> _services;
    std::vector<IUpdateableService*> _updateableServices;
    std::vector<IFocusRequireableService*> _focusRequireableServices;
    bool _isServicesInitialized = false;
};

/// A service of the open scene's hub: `Service<VfxService>().SpawnEffectToPosition(...)`. Cheap enough for every step.
template<class T>
T& Service()
{
    return ServicesHubBase::Container()->Resolve<T>();
}

/// Null when there is no hub, or the open mode has no such service.
template<class T>
T* TryService()
{
    const ServicesHubBase* hub = ServicesHubBase::Container();
    return hub ? hub->TryResolve<T>() : nullptr;
}

} // namespace game
