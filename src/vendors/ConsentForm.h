#pragma once

#include "engine/core/Enum.h"

#include <functional>

namespace vendors {

ENGINE_ENUM(ConsentStatus, Unknown, NotRequired, Required, Obtained);

/// The preference keys under which the consent framework has its results left for every other library.
namespace TcfKeys {
inline constexpr std::string_view TC_STRING = "IABTCF_TCString";
inline constexpr std::string_view ADDITIONAL_CONSENT = "IABTCF_AddtlConsent";
inline constexpr std::string_view GDPR_APPLIES = "IABTCF_gdprApplies";
} // namespace TcfKeys

struct ConsentError {
    int code = 0;
    std::string message;
};

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
};

/// The vendor that asks for the player's consent, where the region's law calls for it, and keeps the answer.
class IConsentForm {
public:
    /// Called on the main thread, in a later step.
    using Callback = std::function<void(const std::optional<ConsentError>&)>;

    virtual ~IConsentForm() = default;

    virtual std::string PluginVersion() const = 0;
    virtual void SetRaiseEventsOnMainThread(bool isOn) = 0;
    /// Finds out whether consent is required here.
    virtual void UpdateConsentInformation(ConsentRequestParameters parameters, Callback onUpdated) = 0;
    virtual ConsentStatus Status() const = 0;
    virtual bool IsFormAvailable() const = 0;
    virtual void LoadForm(Callback onLoaded) = 0;
    virtual void ShowPrivacyOptionsForm(Callback onClosed) = 0;
    /// Forgets the answer.
    virtual void Reset() = 0;
};

IConsentForm& ConsentForm();

} // namespace vendors
