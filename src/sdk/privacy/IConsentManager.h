#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Routine.h"

#include <string>

namespace sdk {

/// The player's consent to personalised advertising. Bound only when the settings ask for the consent form.
class IConsentManager {
public:
    virtual ~IConsentManager() = default;

    engine::Event<> OnConsentStatusUpdate;
    engine::Event<> OnConsentFormShowed;
    engine::Event<> OnConsentFormClosed;

    virtual std::string PluginVersion() const = 0;
    /// Consent is required and not yet given.
    virtual bool IsUserConsentRequired() const = 0;
    /// The consent form applies to this player, who can therefore see and change the choice.
    virtual bool IsUserConsentMutable() const = 0;
    /// A form is loaded and can be shown.
    virtual bool IsConsentFormAvailable() const = 0;

    virtual engine::Routine Initialize() = 0;
    virtual engine::Routine LoadConsentForm() = 0;
    /// Ends when the player has answered, and at once when no answer is needed.
    virtual engine::Routine ShowInitialConsentForm() = 0;
    /// Shows the form again, in the background, for the player to change the choice.
    virtual void TryShowUpdateConsentForm() = 0;
    virtual void ResetConsentStatus() = 0;
};

} // namespace sdk
