/*
 * Forwards the game's calls to the consent and privacy services, looked up anew on each call, and
 * passes the consent manager's closing event on as its own. Setup must run before initialization
 * starts, as the link to the manager is made from that event.
 */
#include "sdk/privacy/HalvorenPrivacyPolicy.h"

#include "sdk/core/Halvoren.h"
#include "sdk/core/Logger.h"
#include "sdk/privacy/IConsentManager.h"
#include "sdk/privacy/PrivacyPolicyService.h"

namespace sdk {

bool HalvorenPrivacyPolicy::IsConsentFormAvailable()
{
    const IConsentManager* consent = Resolve<IConsentManager>();
    return consent && consent->IsConsentFormAvailable();
}

void HalvorenPrivacyPolicy::ShowUpdateConsentForm()
{
    if (auto* consent = Resolve<IConsentManager>())
        consent->TryShowUpdateConsentForm();
}

void HalvorenPrivacyPolicy::ResetConsentFormStatus()
{
    if (auto* consent = Resolve<IConsentManager>())
        consent->ResetConsentStatus();
}

void HalvorenPrivacyPolicy::ShowPrivacyPolicy()
{
    if (auto* service = Resolve<IPrivacyPolicyService>())
        service->OpenPrivacyPolicyLink();
}

void HalvorenPrivacyPolicy::ShowTermsOfUse()
{
    if (auto* service = Resolve<IPrivacyPolicyService>())
        service->OpenTermsOfUseLink();
}

void HalvorenPrivacyPolicy::Setup()
{
    // The manager is looked up only when initialization starts, as it may not be bound yet when
    // the hook runs. The handlers are static, so no object's life limits the subscription.
    Halvoren::OnInitializationStarted.Subscribe(engine::Owner::Forever(), &OnHalvorenInitStarted);
}

void HalvorenPrivacyPolicy::OnHalvorenInitStarted()
{
    if (auto* consent = Resolve<IConsentManager>())
        consent->OnConsentFormClosed.Subscribe(engine::Owner::Forever(), &OnCmpFormClosedOrFailed);
}

void HalvorenPrivacyPolicy::OnCmpFormClosedOrFailed()
{
    // Reached after a form error as well, so this event doesn't mean that consent was given.
    Halvoren::GetLogger().LogInfo("CMP form closed.");
    OnConsentFormClosed.Raise();
}

} // namespace sdk
