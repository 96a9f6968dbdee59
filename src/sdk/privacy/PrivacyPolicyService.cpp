/*
 * Stores the player's acceptance in the preferences and holds up the module's start until it is
 * given. The installer binds the service and awaits InitializeGDPR, which prepares the consent
 * manager if there is one, shows the window and then the consent form. The window and ShowGdpr
 * meet only through the stored keys: the controller's clicks write them, and the waiting routine
 * sees the change and removes the window.
 */
#include "sdk/privacy/PrivacyPolicyService.h"

#include "engine/storage/Preferences.h"
#include "sdk/LoadHooks.h"
#include "sdk/core/Halvoren.h"
#include "sdk/core/InitObserver.h"
#include "sdk/core/Installers.h"
#include "sdk/platform/CoroutineRunner.h"
#include "sdk/platform/WebPresenter.h"
#include "sdk/privacy/IConsentManager.h"
#include "sdk/privacy/PrivacyPolicyController.h"
#include "sdk/settings/CoreSettings.h"

namespace sdk {

using engine::Preferences;

namespace {

class PrivacyPolicyModuleInstaller final : public AbstractModuleInstaller {
    ModuleType Module() const override { return ModuleType::PrivacyPolicy; }
    // The service uses its settings without a null check, so it must not be installed unless they
    // are bound.
    bool IsModuleNeedToBeInstalled() const override
    {
        return GetCoreSettings().IsPrivacyPolicyEnabled && GetServiceLocator().Resolve<PrivacyPolicySettings>();
    }
    void InstallModule() override
    {
        GetServiceLocator().Bind<IPrivacyPolicyService>().AsSingleton<PrivacyPolicyService>();
    }
    engine::Routine InitializeModule() override
    {
        co_await GetServiceLocator().Resolve<IPrivacyPolicyService>()->InitializeGDPR();
    }
};

// Saves at once, so that the answer does not depend on a later save.
void Accept(std::string_view key)
{
    Preferences::SetInt(key, 1);
    Preferences::Save();
}

void Open(const std::string& link)
{
    if (IWebPresenter* presenter = Halvoren::WebPresenter())
        presenter->Show(link);
}

} // namespace

void PrivacyPolicyModuleConfiguration::Configure()
{
    Halvoren::GetServiceLocator().AddInstaller(std::make_unique<PrivacyPolicyModuleInstaller>());
}

// The consent manager may be null, which the other methods take to mean that no consent form
// applies.
void PrivacyPolicyService::ResolveDependencies(IServiceLocator& locator)
{
    _privacyPolicySettings = locator.Resolve<PrivacyPolicySettings>();
    _consentManager = locator.Resolve<IConsentManager>();
}

const std::string& PrivacyPolicyService::PrivacyPolicyLink() const
{
    return _privacyPolicySettings->AndroidPrivacyPolicyLink;
}

const std::string& PrivacyPolicyService::TermsOfUseLink() const
{
    return _privacyPolicySettings->AndroidTermsLink;
}

bool PrivacyPolicyService::IsGdprAccepted() const
{
    return Preferences::GetInt(PrivacyPolicyConstants::GdprKey) == 1;
}

bool PrivacyPolicyService::IsTcfGdprAccepted() const
{
    return Preferences::GetInt(PrivacyPolicyConstants::TcfGdprKey) == 1;
}

bool PrivacyPolicyService::IsTcfGdprNeeded() const
{
    return !IsTcfGdprAccepted() && _consentManager && _consentManager->IsUserConsentMutable();
}

// The manager must be initialised before the window is due, because IsUserConsentMutable decides
// whether the window is needed and which description it shows.
engine::Routine PrivacyPolicyService::InitializeGDPR()
{
    if (!_consentManager) {
        co_await ShowGdpr();
        co_return;
    }
    co_await _consentManager->Initialize();
    // The form loads while the player reads the window.
    if (_consentManager->IsUserConsentMutable())
        Resolve<ICoroutineRunner>()->Run(_consentManager->LoadConsentForm());
    co_await ShowGdpr();
    // Comes after the window, whose text announces the form.
    co_await _consentManager->ShowInitialConsentForm();
}

// Returns at once for a player who has nothing left to answer. If the first key is 1 but the
// second is not, and the form applies, the window is shown again.
engine::Routine PrivacyPolicyService::ShowGdpr()
{
    if (IsWindowAnswered())
        co_return;

    Halvoren::GetLogger().LogInfo("Request GDPR");
    IInitObserver* observer = Resolve<IInitObserver>();
    const float startTime = observer ? observer->CurrentTime() : 0;
    const engine::Ref window = _privacyPolicySettings->PrivacyPolicyPrefab.Instantiate<PrivacyPolicyController>();
    window->Host().KeepAcrossScenes();

    // Waits for the stored answers, not for a signal from the window, so both keys count when both
    // are needed.
    co_await engine::Until([this] { return IsWindowAnswered(); });
    // The reference is checked again, as the window may have been destroyed during the wait.
    if (window)
        window->Host().Destroy();
    // Marked as time spent waiting for the player.
    if (observer)
        observer->SetModuleUnitInitTime(ModuleType::PrivacyPolicy, "user_gdpr_time", startTime, StepWait::OnPlayer);
}

void PrivacyPolicyService::AcceptPrivacyPolicy()
{
    Accept(PrivacyPolicyConstants::GdprKey);
}

void PrivacyPolicyService::AcceptTcfPrivacyPolicy()
{
    Accept(PrivacyPolicyConstants::TcfGdprKey);
}

void PrivacyPolicyService::OpenPrivacyPolicyLink()
{
    Open(PrivacyPolicyLink());
}

void PrivacyPolicyService::OpenTermsOfUseLink()
{
    Open(TermsOfUseLink());
}

} // namespace sdk
