#pragma once

#include <memory>
#include <string>

namespace sdk {

class Configuration;

/// The words of the privacy window.
struct PrivacyPolicyTexts {
    std::string Header;
    std::string DefaultDescription;
    std::string TcfDescription;          ///< When the consent form follows.
    std::string DefaultToTcfDescription; ///< The same, for a player who accepted before the form applied.
    std::string PrivacyPolicyLinkText;
    std::string TermsOfUseLinkText;
    std::string AcceptButton;

    static PrivacyPolicyTexts Default();

    /// Logs an error for each blank text, and keeps it; only the last may be blank, and then is `tcfDescription`.
    void FillTexts(std::string header, std::string defaultDescription, std::string tcfDescription,
                   std::string privacyPolicyLinkText, std::string termsOfUseLinkText, std::string acceptButton,
                   std::string defaultToTcfDescription = {});
    void FillTexts(const PrivacyPolicyTexts& other);
    static bool IsTextValid(std::string_view text);
};

class PrivacyPolicyExtensions {
public:
    /// Lets a game supply its own words, before the start-up.
    static void SetPrivacyPolicyTexts(Configuration& configuration, std::shared_ptr<PrivacyPolicyTexts> texts);
};

} // namespace sdk
