#pragma once

#include "engine/scene/GameObject.h"
#include "sdk/core/BindInfo.h"
#include "sdk/core/ServicesInitializer.h"

namespace sdk {

class IAnalyticsAdsService;
class IAnalyticsGameService;
class IAnalyticsUserService;

/// Bound when the analytics module begins to start.
struct AnalyticsManagerSettings {
    bool IsTrackingEnabled = false;
    bool UseLegacyEventSystem = false;
    float HeartbeatsInterval = 0;                     ///< Seconds.
    engine::Ref<engine::GameObject> ParentGameObject; ///< Holds the analytics' scene objects.
};

class IAnalyticsManager {
public:
    virtual ~IAnalyticsManager() = default;

    /// Starts every vendor that is bound.
    virtual void Initialize() = 0;
    /// Every vendor has answered, well or not.
    virtual bool IsInitialized() const = 0;

    /// Null when advertising is off.
    virtual IAnalyticsAdsService* GetAnalyticsAdsService() const = 0;
    virtual IAnalyticsGameService& GetAnalyticsGameService() const = 0;
    virtual IAnalyticsUserService& GetAnalyticsUserService() const = 0;

    /// The vendor's service if it has started successfully; else null, with an error.
    template<class T>
    T* GetService() const
    {
        return dynamic_cast<T*>(GetService(typeid(T)));
    }

private:
    virtual IInitializable* GetService(const std::type_info& type) const = 0;
};

/// Once all vendors have answered, sends the device's description and starts the heartbeats.
class AnalyticsManager final : public ServicesInitializer, public IAnalyticsManager, public IResolvable {
public:
    void ResolveDependencies(IServiceLocator& locator) override { _serviceLocator = &locator; }

    void Initialize() override;
    bool IsInitialized() const override { return ServicesInitializer::IsInitialized(); }
    IAnalyticsAdsService* GetAnalyticsAdsService() const override;
    IAnalyticsGameService& GetAnalyticsGameService() const override;
    IAnalyticsUserService& GetAnalyticsUserService() const override;

private:
    IInitializable* GetService(const std::type_info& type) const override { return FindAvailableService(type); }
    void BeforeInitializationCallback(InitializationStatus status) override;
    void AfterInitializationCallback(InitializationStatus status) override;

    IServiceLocator* _serviceLocator = nullptr;
};

} // namespace sdk
