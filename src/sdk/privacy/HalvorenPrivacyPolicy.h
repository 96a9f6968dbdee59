#pragma once

#include "engine/core/Event.h"

namespace sdk {

/// Lets the game's settings open the legal pages and the consent form. Each call does nothing when its service is
/// switched off.
class HalvorenPrivacyPolicy {
public:
    static inline engine::Event<> OnConsentFormClosed;

    /// Whether to offer the player a way back to the consent form.
    static bool IsConsentFormAvailable();
    static void ShowUpdateConsentForm();
    static void ResetConsentFormStatus();
    static void ShowPrivacyPolicy();
    static void ShowTermsOfUse();

    /// Load hook.
    static void Setup();

private:
    static void OnHalvorenInitStarted();
    static void OnCmpFormClosedOrFailed();
};

} // namespace sdk
