#pragma once

// Reports about the player's device and use of the app rather than about the game.

#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "sdk/analytics/Listeners.h"
#include "sdk/core/InitObserver.h"
#include "sdk/core/Value.h"
#include "sdk/privacy/CmpInfo.h"

namespace sdk {

class IAnalytics;
class IUserAnalyticsInfo;

class IAnalyticsUser {
public:
    virtual ~IAnalyticsUser() = default;

    virtual void SendUserInfo(const IUserAnalyticsInfo& info, const Parameters& data) = 0;
    virtual void SendAppBackground() = 0;
    virtual void SendAppForeground() = 0;
    virtual void SendHalvorenSdkInited(IHalvorenInitInfo& initInfo) = 0;
    virtual void SendCmpClosed(ICmpInfo& cmpInfo) = 0;
    virtual void SendTryShowUpdateCmp(int formNumber) = 0;
};

/// Base of a vendor's user reports: sends the device's description, and the time spent in the background.
class AbstractUserAnalytics : public IAnalyticsUser {
public:
    explicit AbstractUserAnalytics(IAnalytics& analytics) : _analytics(analytics) {}

    void SendUserInfo(const IUserAnalyticsInfo& info, const Parameters& data) override;
    void SendAppBackground() override { _backgroundTimestamp = engine::Clock::UtcNow(); }
    /// Only after a trip to the background.
    void SendAppForeground() override;

protected:
    IAnalytics& Analytics() const { return _analytics; }

private:
    IAnalytics& _analytics;
    std::optional<engine::Clock::UtcTime> _backgroundTimestamp;
};

/// A vendor that learns where the installation came from.
class IConversionSource {
public:
    virtual ~IConversionSource() = default;

    engine::Event<const IConversionSource&, const Parameters&> OnConversionDataReceived;

    virtual std::string_view ServiceName() const = 0;
};

/// A vendor that wants to be told.
class IAnalyticsConversion {
public:
    virtual ~IAnalyticsConversion() = default;
    virtual void SendConversion(std::string_view serviceName, const Parameters& data) = 0;
};

/// Sends the data as it is, after the name of its source.
class AnalyticsConversion final : public IAnalyticsConversion {
public:
    explicit AnalyticsConversion(IAnalytics& analytics) : _analytics(analytics) {}
    void SendConversion(std::string_view serviceName, const Parameters& data) override;

private:
    IAnalytics& _analytics;
};

/// Hands each report to every vendor that has registered.
class IAnalyticsUserService {
public:
    virtual ~IAnalyticsUserService() = default;

    virtual const IUserAnalyticsInfo& GetUserAnalyticsInfo() const = 0;
    virtual void AddAnalyticsUser(std::shared_ptr<IAnalyticsUser> user) = 0;
    virtual void AddAnalyticsConversion(std::shared_ptr<IAnalyticsConversion> conversion) = 0;
    virtual void RegisterConversionSource(IConversionSource& source) = 0;

    virtual void SendUserInfo() = 0;
    virtual void SendHalvorenSdkInited(IHalvorenInitInfo& initInfo) = 0;
    virtual void SendCmpClosed(ICmpInfo& cmpInfo) = 0;
    virtual void SendTryShowUpdateCmp(int formNumber) = 0;
};

class AnalyticsUserService final : public engine::Object, public IAnalyticsUserService, public IResolvable {
public:
    void ResolveDependencies(IServiceLocator& locator) override;

    const IUserAnalyticsInfo& GetUserAnalyticsInfo() const override { return *_userAnalyticsInfo; }
    void AddAnalyticsUser(std::shared_ptr<IAnalyticsUser> user) override;
    void AddAnalyticsConversion(std::shared_ptr<IAnalyticsConversion> conversion) override;
    void RegisterConversionSource(IConversionSource& source) override;

    void SendUserInfo() override;
    void SendHalvorenSdkInited(IHalvorenInitInfo& initInfo) override;
    void SendCmpClosed(ICmpInfo& cmpInfo) override;
    void SendTryShowUpdateCmp(int formNumber) override;

    /// Stops listening, and forgets the vendors.
    void Dispose();

private:
    void OnConversionDataReceived(const IConversionSource& source, const Parameters& data);

    const IUserAnalyticsInfo* _userAnalyticsInfo = nullptr;
    Listeners<IAnalyticsUser> _analyticsUsers;
    Listeners<IAnalyticsConversion> _analyticsConversion;
    std::vector<engine::Ref<IConversionSource>> _conversionSources;
    engine::Subscriptions _subscriptions;
};

} // namespace sdk
