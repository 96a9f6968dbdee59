#pragma once

#include "sdk/core/ModulesInitializer.h"
#include "sdk/privacy/CmpInfo.h"
#include "sdk/privacy/IConsentManager.h"
#include "vendors/ConsentForm.h"

namespace sdk {

/// The consent manager over the consent-form vendor, which itself keeps the consent. Each answered form is reported
/// to analytics; the first is held until analytics has started.
class AdMobConsentManager final : public engine::Object, public IConsentManager {
public:
    static constexpr std::string_view FormNumberKey = "Halvoren.Cmp.FormNum";

    std::string PluginVersion() const override;
    bool IsUserConsentRequired() const override;
    bool IsUserConsentMutable() const override;
    bool IsConsentFormAvailable() const override;

    engine::Routine Initialize() override;
    engine::Routine LoadConsentForm() override;
    engine::Routine ShowInitialConsentForm() override;
    void TryShowUpdateConsentForm() override;
    void ResetConsentStatus() override;

private:
    using Error = std::optional<vendors::ConsentError>;

    /// The number of the next form.
    static int FormNumber();

    engine::Routine UpdateConsentStatus();
    engine::Routine ShowUpdateConsentFormEnumerator();
    void ShowForm(void (AdMobConsentManager::*onClosed)(const Error&));

    void OnInitializeConsentInfo(const Error& error);
    void OnConsentFormLoaded(const Error& error);
    void OnCloseInitialConsentForm(const Error& error);
    void OnCloseUpdateConsentForm(const Error& error);
    void FinishForm(const Error& error, std::string_view errorLabel, std::string_view successLabel);
    void TrySendCurrentCmpInfo();
    void OnModuleInitialized(ModuleType module);

    CmpInfo _currentCmpFormInfo;
    std::optional<CmpInfo> _cachedCmpFormInfo;
    engine::Subscriptions _analyticsStart; ///< Ends once analytics has started.
    double _formShownAt = 0;               ///< Real seconds.
    bool _isInitialized = false;
    bool _isFormLoaded = false;
    bool _isConsentInfoLoading = false;
    bool _isConsentFormLoading = false;
    bool _isFirstFormLoading = true;
    bool _isInitialConsentFormPassed = false;
    bool _isUpdateConsentFormShowing = false;
};

} // namespace sdk
