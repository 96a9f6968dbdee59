/*
 * Starts the Facebook SDK and sends it no events. Initialize only begins the start; the vendor's
 * callback leads to FinishInitialization, which applies the privacy options, activates the app and
 * announces the outcome. The installer overrides nothing but the enabling check, so it adds no ad
 * or level reports of its own.
 */
#include "sdk/analytics/facebook/FacebookAnalyticsService.h"

#include "sdk/LoadHooks.h"
#include "sdk/analytics/AnalyticsInstaller.h"
#include "sdk/core/Halvoren.h"
#include "sdk/core/Logger.h"
#include "sdk/settings/AnalyticsSettings.h"

namespace sdk {

using vendors::Facebook;

namespace {

class FacebookInstaller final : public AbstractAnalyticsInstaller<FacebookSDKSettings, FacebookAnalyticsService> {
    bool IsEnabled(const AnalyticsSettings& settings) const override { return settings.IsFacebookEnabled; }
};

} // namespace

void FacebookAnalyticsConfiguration::Configure()
{
    Halvoren::GetServiceLocator().AddInstaller(std::make_unique<FacebookInstaller>());
}

void FacebookAnalyticsService::Initialize(bool isTrackingEnabled)
{
    AbstractInitializable::Initialize(isTrackingEnabled);
    Halvoren::GetLogger().LogInfo("Initialize Facebook");
    // The tracking choice is captured by value because the callback may run after this method has
    // returned.
    Facebook().Initialize(engine::Bind(this, [this, isTrackingEnabled] { FinishInitialization(isTrackingEnabled); }));
}

void FacebookAnalyticsService::FinishInitialization(bool isTrackingEnabled)
{
    Halvoren::GetLogger().LogInfo("Enable Facebook Core LDU");
    // Limited data use and the tracking flags are set before ActivateApp, so that activation is
    // already subject to them.
    Facebook().SetDataProcessingOptions(FacebookSDKConstants::LimitedDataUse());
    SetFBAdvertiserTracking(isTrackingEnabled);
    // The callback alone doesn't prove success, so the SDK's state is checked. Either way one
    // result is announced, and whoever waits for this service isn't left hanging.
    if (Facebook().IsInitialized()) {
        Facebook().ActivateApp();
        InvokeOnServiceInitialized(InitializationStatus::Success);
    } else {
        Halvoren::GetLogger().LogError("Facebook SDK is not initialized");
        InvokeOnServiceInitialized(InitializationStatus::Failed);
    }
}

void FacebookAnalyticsService::SetFBAdvertiserTracking(bool value)
{
    Facebook().SetAdvertiserTrackingEnabled(value);
    Facebook().SetAdvertiserIdCollectionEnabled(value);
}

// The interface demands this method. The error makes a mistaken call visible in the log, and the
// event is dropped.
void FacebookAnalyticsService::SendEvent(const std::string&, const Parameters&)
{
    Halvoren::GetLogger().LogError("Facebook Analytics event sending not supported");
}

} // namespace sdk
