#include "sdk/analytics/AnalyticsUserService.h"

#include "sdk/analytics/IAnalytics.h"
#include "sdk/analytics/UserAnalyticsInfo.h"
#include "sdk/core/ServiceLocator.h"
#include "sdk/core/ValueUtility.h"
#include "sdk/platform/AppState.h"

namespace sdk {

void AbstractUserAnalytics::SendUserInfo(const IUserAnalyticsInfo&, const Parameters& data)
{
    _analytics.SendEvent("application_start", data);
}

void AbstractUserAnalytics::SendAppForeground()
{
    if (const auto since = std::exchange(_backgroundTimestamp, std::nullopt)) {
        const std::chrono::duration<double> away = engine::Clock::UtcNow() - *since;
        _analytics.SendEvent("app_fg", {{"time_in_bg", ValueUtility::RoundToDecimal(away.count(), 2)}});
    }
}

void AnalyticsConversion::SendConversion(std::string_view serviceName, const Parameters& data)
{
    Parameters parameters{{"_service", serviceName}};
    _analytics.SendEvent("conversion_info", ValueUtility::Add(parameters, data, KeyClash::Overwrite));
}

void AnalyticsUserService::ResolveDependencies(IServiceLocator& locator)
{
    _userAnalyticsInfo = locator.Resolve<IUserAnalyticsInfo>();
    if (auto* observer = locator.Resolve<IInitObserver>())
        observer->OnInitDataReady.Subscribe(this, &AnalyticsUserService::SendHalvorenSdkInited);
    _subscriptions.Add(
        AppState::OnForeground.Subscribe(this, [this] { _analyticsUsers.Call(&IAnalyticsUser::SendAppForeground); }));
    _subscriptions.Add(
        AppState::OnBackground.Subscribe(this, [this] { _analyticsUsers.Call(&IAnalyticsUser::SendAppBackground); }));
}

void AnalyticsUserService::AddAnalyticsUser(std::shared_ptr<IAnalyticsUser> user)
{
    _analyticsUsers.Add(std::move(user));
}

void AnalyticsUserService::AddAnalyticsConversion(std::shared_ptr<IAnalyticsConversion> conversion)
{
    _analyticsConversion.Add(std::move(conversion));
}

void AnalyticsUserService::RegisterConversionSource(IConversionSource& source)
{
    if (std::ranges::count(_conversionSources, &source, &engine::Ref<IConversionSource>::Get) > 0)
        return;
    _conversionSources.emplace_back(source);
    _subscriptions.Add(
        source.OnConversionDataReceived.Subscribe(this, &AnalyticsUserService::OnConversionDataReceived));
}

void AnalyticsUserService::SendUserInfo()
{
    _analyticsUsers.Call(&IAnalyticsUser::SendUserInfo, *_userAnalyticsInfo, _userAnalyticsInfo->Describe());
}

void AnalyticsUserService::SendHalvorenSdkInited(IHalvorenInitInfo& initInfo)
{
    _analyticsUsers.Call(&IAnalyticsUser::SendHalvorenSdkInited, initInfo);
}

void AnalyticsUserService::SendCmpClosed(ICmpInfo& cmpInfo)
{
    _analyticsUsers.Call(&IAnalyticsUser::SendCmpClosed, cmpInfo);
}

void AnalyticsUserService::SendTryShowUpdateCmp(int formNumber)
{
    _analyticsUsers.Call(&IAnalyticsUser::SendTryShowUpdateCmp, formNumber);
}

void AnalyticsUserService::OnConversionDataReceived(const IConversionSource& source, const Parameters& data)
{
    _analyticsConversion.Call(&IAnalyticsConversion::SendConversion, source.ServiceName(), data);
}

void AnalyticsUserService::Dispose()
{
    _subscriptions.Clear();
    _conversionSources.clear();
    _analyticsUsers.Clear();
    _analyticsConversion.Clear();
}

} // namespace sdk
