#pragma once

#include "engine/scene/Routine.h"
#include "sdk/core/BindInfo.h"

#include <string>

namespace sdk {

class IConsentManager;
struct PrivacyPolicySettings;

/// Preference keys; 1 means accepted. Neither is ever cleared. The SDK's named values.
// NOLINTBEGIN(readability-identifier-naming)
namespace PrivacyPolicyConstants {
inline constexpr std::string_view GdprKey = "HalvorenGDPR";
/// Accepted in the window that announces the consent form.
inline constexpr std::string_view TcfGdprKey = "HalvorenTcfGDPR";
} // namespace PrivacyPolicyConstants
// NOLINTEND(readability-identifier-naming)

/// The player's acceptance of the terms, which the rest of the SDK waits for.
class IPrivacyPolicyService {
public:
    virtual ~IPrivacyPolicyService() = default;

    virtual const std::string& PrivacyPolicyLink() const = 0;
    virtual const std::string& TermsOfUseLink() const = 0;
    virtual bool IsGdprAccepted() const = 0;
    virtual bool IsTcfGdprAccepted() const = 0;
    /// The consent form applies, and the player has not yet accepted the window that says so.
    virtual bool IsTcfGdprNeeded() const = 0;

    /// Shows the privacy window and then the consent form, each if it is due, and ends when both are answered.
    virtual engine::Routine InitializeGDPR() = 0;
    virtual void AcceptPrivacyPolicy() = 0;
    virtual void AcceptTcfPrivacyPolicy() = 0;
    virtual void OpenPrivacyPolicyLink() = 0;
    virtual void OpenTermsOfUseLink() = 0;
};

class PrivacyPolicyService final : public IPrivacyPolicyService, public IResolvable {
public:
    void ResolveDependencies(IServiceLocator& locator) override;

    const std::string& PrivacyPolicyLink() const override;
    const std::string& TermsOfUseLink() const override;
    bool IsGdprAccepted() const override;
    bool IsTcfGdprAccepted() const override;
    bool IsTcfGdprNeeded() const override;

    engine::Routine InitializeGDPR() override;
    void AcceptPrivacyPolicy() override;
    void AcceptTcfPrivacyPolicy() override;
    void OpenPrivacyPolicyLink() override;
    void OpenTermsOfUseLink() override;

private:
    engine::Routine ShowGdpr();
    bool IsWindowAnswered() const { return IsGdprAccepted() && !IsTcfGdprNeeded(); }

    const PrivacyPolicySettings* _privacyPolicySettings = nullptr;
    IConsentManager* _consentManager = nullptr;
};

} // namespace sdk
