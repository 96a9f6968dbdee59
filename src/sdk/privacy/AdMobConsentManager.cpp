/*
 * Drives the consent-form vendor: refreshes the consent information, loads the form, shows it at
 * the start or on request, and reports forms closed without an error to analytics. The vendor
 * answers through callbacks; the routines set a flag before a request and wait until its callback
 * clears it. Both ways of showing a form meet in ShowForm and FinishForm and share
 * `_currentCmpFormInfo`. Initialize belongs first, as it moves the callbacks to the main thread
 * and listens for the start of analytics.
 */
#include "sdk/privacy/AdMobConsentManager.h"

#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "sdk/LoadHooks.h"
#include "sdk/analytics/AnalyticsUserService.h"
#include "sdk/core/AppUtility.h"
#include "sdk/core/Halvoren.h"
#include "sdk/platform/CoroutineRunner.h"
#include "sdk/settings/Settings.h"

#include <fmt/format.h>

namespace sdk {

using vendors::ConsentForm;
using vendors::ConsentStatus;

namespace {

void Log(const std::string& text)
{
    Halvoren::GetLogger().LogInfo("AdMobConsentManager: " + text);
}

std::string StatusName()
{
    return engine::NameOf(ConsentForm().Status());
}

/// Times one step of the privacy module, from its construction on.
class UnitTimer {
public:
    void Record(const char* name, StepWait wait) const
    {
        if (_observer)
            _observer->SetModuleUnitInitTime(ModuleType::PrivacyPolicy, name, _startTime, wait);
    }

private:
    IInitObserver* _observer = Resolve<IInitObserver>();
    // Must stay declared after `_observer`, which its initializer reads. Without an observer the
    // time is 0 and Record does nothing.
    float _startTime = _observer ? _observer->CurrentTime() : 0;
};

/// Null until the analytics module has started, and for good when it is off.
IAnalyticsUserService* StartedUserAnalytics()
{
    const IModulesInitializer* modules = Halvoren::GetModulesInitializer();
    // The module's state is asked first, so a service that is bound but not yet started isn't
    // used.
    return modules && modules->IsModuleInitialized(ModuleType::Analytics) ? Resolve<IAnalyticsUserService>() : nullptr;
}

} // namespace

void AdMobConfiguration::Configure()
{
    if (Halvoren::GetSettings().PrivacyPolicySettings.UseAdMobConsentForm)
        Halvoren::GetServiceLocator().Bind<IConsentManager>().AsSingleton<AdMobConsentManager>();
}

std::string AdMobConsentManager::PluginVersion() const
{
    return ConsentForm().PluginVersion();
}

bool AdMobConsentManager::IsUserConsentRequired() const
{
    return ConsentForm().Status() == ConsentStatus::Required;
}

bool AdMobConsentManager::IsUserConsentMutable() const
{
    // Consent can be changed once obtained and given while required; with any other status there
    // is nothing to change.
    return ConsentForm().Status() == ConsentStatus::Obtained || IsUserConsentRequired();
}

bool AdMobConsentManager::IsConsentFormAvailable() const
{
    // Needs both a successful last load and the vendor's own word. A failed reload therefore
    // withdraws a form that was available before.
    return _isFormLoaded && ConsentForm().IsFormAvailable();
}

int AdMobConsentManager::FormNumber()
{
    // The stored number grows only in TrySendCurrentCmpInfo, so a form that closes with an error
    // leaves its number to the next one.
    return engine::Preferences::GetInt(FormNumberKey, 1);
}

engine::Routine AdMobConsentManager::Initialize()
{
    if (std::exchange(_isInitialized, true))
        co_return;
    const UnitTimer timer;
    Halvoren::GetLogger().LogInfo("Start initializing AdMobConsentManager");
    // Subscribed before the wait below, during which analytics may start.
    _analyticsStart.Add(Halvoren::GetModulesInitializer()->OnModuleInitialized.Subscribe(
        this, &AdMobConsentManager::OnModuleInitialized));
    // The callbacks write plain flags that the routines poll, which calls for one thread.
    ConsentForm().SetRaiseEventsOnMainThread(true);
    co_await UpdateConsentStatus();
    timer.Record("admob_consent_init_time", StepWait::Automatic);
}

engine::Routine AdMobConsentManager::UpdateConsentStatus()
{
    // Only a caller that finds no request under way sends one; the others wait for the same
    // answer.
    if (!std::exchange(_isConsentInfoLoading, true))
        ConsentForm().UpdateConsentInformation({.tagForUnderAgeOfConsent = false},
                                               engine::Bind(this, &AdMobConsentManager::OnInitializeConsentInfo));
    co_await engine::Until([this] { return !_isConsentInfoLoading; });
}

void AdMobConsentManager::OnInitializeConsentInfo(const Error& error)
{
    // Cleared on failure too, or UpdateConsentStatus would wait forever.
    _isConsentInfoLoading = false;
    if (error)
        Log(fmt::format("OnInitializeConsentInfo: Failed withErrorCode: {} and Message: {}", error->code,
                        error->message));
    else
        Log("OnInitializeConsentInfo: Success with Status: " + StatusName());
    _isInitialConsentFormPassed = ConsentForm().Status() == ConsentStatus::Obtained;
}

engine::Routine AdMobConsentManager::LoadConsentForm()
{
    // Filled only by the call that starts the very first load. Calls that join a running load or
    // reload later record no time.
    std::optional<UnitTimer> timer;
    if (!std::exchange(_isConsentFormLoading, true)) {
        if (std::exchange(_isFirstFormLoading, false))
            timer = UnitTimer();
        Log("Start loading consent form");
        ConsentForm().LoadForm(engine::Bind(this, &AdMobConsentManager::OnConsentFormLoaded));
    }
    co_await engine::Until([this] { return !_isConsentFormLoading; });
    if (timer)
        timer->Record("admob_consent_form_load_time", StepWait::Automatic);
}

void AdMobConsentManager::OnConsentFormLoaded(const Error& error)
{
    _isFormLoaded = !error;
    _isConsentFormLoading = false;
    if (error)
        Log(fmt::format("OnConsentFormLoaded: Form failed to load: Code: {} Message: {} ConsentStatus: {}", error->code,
                        error->message, StatusName()));
    else
        Log("OnConsentFormLoaded: Success with ConsentStatus: " + StatusName());
}

engine::Routine AdMobConsentManager::ShowInitialConsentForm()
{
    if (!IsUserConsentRequired() || _isInitialConsentFormPassed)
        co_return;
    if (!IsConsentFormAvailable())
        co_await LoadConsentForm();
    // The load may have failed; leaving here keeps the start from waiting for a form that can't be
    // shown.
    if (!IsConsentFormAvailable())
        co_return;

    const UnitTimer timer;
    ShowForm(&AdMobConsentManager::OnCloseInitialConsentForm);
    // OnCloseInitialConsentForm sets this flag on an error as well, so a failed form also ends the
    // wait.
    co_await engine::Until([this] { return _isInitialConsentFormPassed; });
    timer.Record("user_consent_time", StepWait::OnPlayer);
}

void AdMobConsentManager::TryShowUpdateConsentForm()
{
    if (auto* runner = Resolve<ICoroutineRunner>())
        runner->Run(ShowUpdateConsentFormEnumerator());
}

engine::Routine AdMobConsentManager::ShowUpdateConsentFormEnumerator()
{
    if (std::exchange(_isUpdateConsentFormShowing, true))
        co_return;
    // Unknown does not count as mutable, so without a new request the routine would give up at the
    // check below.
    if (ConsentForm().Status() == ConsentStatus::Unknown)
        co_await UpdateConsentStatus();
    if (IsUserConsentMutable())
        co_await LoadConsentForm();
    if (!IsUserConsentMutable() || !IsConsentFormAvailable()) {
        // Must be released on this way out, or each later request would stop at the first check.
        // Once the form is shown, OnCloseUpdateConsentForm releases it.
        _isUpdateConsentFormShowing = false;
        co_return;
    }

    OnConsentFormShowed.Raise();
    if (IAnalyticsUserService* analytics = StartedUserAnalytics())
        analytics->SendTryShowUpdateCmp(FormNumber());
    ShowForm(&AdMobConsentManager::OnCloseUpdateConsentForm);
}

void AdMobConsentManager::ShowForm(void (AdMobConsentManager::*onClosed)(const Error&))
{
    // Starts from a fresh record, so the previous form's strings don't carry over. Number and time
    // are set before the vendor is called, because the closing callback uses them.
    _currentCmpFormInfo = {.Num = FormNumber()};
    _formShownAt = engine::Time::UnscaledNow();
    ConsentForm().ShowPrivacyOptionsForm(engine::Bind(this, onClosed));
}

void AdMobConsentManager::OnCloseInitialConsentForm(const Error& error)
{
    _isInitialConsentFormPassed = true;
    FinishForm(error, "OnCloseInitialConsentForm: ", "OnCloseInitialConsentForm: ");
}

void AdMobConsentManager::OnCloseUpdateConsentForm(const Error& error)
{
    _isUpdateConsentFormShowing = false;
    FinishForm(error, "OnCloseUpdateConsentForm: ", "OnCloseUpdateConsentForm:");
}

void AdMobConsentManager::FinishForm(const Error& error, std::string_view errorLabel, std::string_view successLabel)
{
    // Both events are raised on an error too, so listeners can resume whatever the form held up;
    // only the analytics report is left out.
    OnConsentFormClosed.Raise();
    OnConsentStatusUpdate.Raise();
    if (error) {
        Log(fmt::format("{}Code: {} Message: {}ConsentStatus: {}", errorLabel, error->code, error->message,
                        StatusName()));
        return;
    }
    Log(fmt::format("{}ConsentStatus: {}", successLabel, StatusName()));
    TrySendCurrentCmpInfo();
}

void AdMobConsentManager::TrySendCurrentCmpInfo()
{
    // Without AppUtility both strings stay empty and the form is still reported.
    if (const AppUtility* app = Resolve<AppUtility>()) {
        _currentCmpFormInfo.TcfString = app->GetCachedStringValue(vendors::TcfKeys::TC_STRING);
        _currentCmpFormInfo.AdditionalConsents = app->GetCachedStringValue(vendors::TcfKeys::ADDITIONAL_CONSENT);
    }
    // Subtracted as doubles and narrowed afterwards, which keeps short spans exact on a
    // long-running clock: shown at 100.0 and closed at 112.5 gives 12.5.
    _currentCmpFormInfo.Time = static_cast<float>(engine::Time::UnscaledNow() - _formShownAt);
    // The record got its number in ShowForm, so form 1 is reported as 1 while 2 is stored for the
    // next. Adding 1u makes the sum unsigned, so at the largest int it wraps instead of
    // overflowing.
    engine::Preferences::SetInt(FormNumberKey, static_cast<int>(FormNumber() + 1u));

    if (IAnalyticsUserService* analytics = StartedUserAnalytics())
        analytics->SendCmpClosed(_currentCmpFormInfo);
    else
        _cachedCmpFormInfo = _currentCmpFormInfo;
}

void AdMobConsentManager::OnModuleInitialized(ModuleType module)
{
    if (module != ModuleType::Analytics)
        return;
    // One start is all this waits for, so the held form is sent only once.
    _analyticsStart.Clear();
    if (IAnalyticsUserService* analytics = StartedUserAnalytics(); analytics && _cachedCmpFormInfo)
        analytics->SendCmpClosed(*_cachedCmpFormInfo);
}

void AdMobConsentManager::ResetConsentStatus()
{
    // Resets the vendor's record only; the form number in the preferences keeps counting.
    ConsentForm().Reset();
}

} // namespace sdk
