/*
 * Supplies the words of the privacy window, either the built-in English ones or a game's own.
 * Default and the copying FillTexts both go through the long FillTexts, which reports blank texts
 * and fills in the one optional description. SetPrivacyPolicyTexts puts a game's words in the
 * service locator, where the window's controller looks before it turns to Default. The controller
 * reads them once, on creation, so later changes do not reach an open window.
 */
#include "sdk/privacy/PrivacyPolicyTexts.h"

#include "sdk/core/Halvoren.h"
#include "sdk/core/Logger.h"
#include "sdk/core/Text.h"

namespace sdk {

// The three descriptions share their pieces, so the joins matter: `documents` ends with an empty
// line, and `acceptance` starts with a comma to continue the sentence begun before it.
PrivacyPolicyTexts PrivacyPolicyTexts::Default()
{
    const std::string documents =
        "our Terms of Use, which sets out the terms of use of this game, and our Privacy Policy, which explains what "
        "information of yours we process, how we process your information, the privacy rights available to you, and "
        "instructions on exercising such privacy rights.\n\n";
    const std::string acceptance = ", you confirm that you acknowledge and accept our Terms of Use and Privacy Policy.";
    const std::string choices =
        "Tap the “Continue” button to select your privacy choices before you start the game. "
        "You can change your selection later in the Privacy Settings section in the game "
        "settings menu.\n\nBy tapping the “Continue” button and setting up your privacy choices";

    PrivacyPolicyTexts texts;
    texts.FillTexts(
        "Thanks for choosing this game", "Please read " + documents + "By tapping the “Continue” button" + acceptance,
        "Please read " + documents + choices + acceptance, "Privacy Policy", "Terms of Use", "Continue",
        "To be consistent with data protection laws in the EU, we are asking you to take a moment to review " +
            documents + choices + acceptance);
    return texts;
}

void PrivacyPolicyTexts::FillTexts(std::string header, std::string defaultDescription, std::string tcfDescription,
                                   std::string privacyPolicyLinkText, std::string termsOfUseLinkText,
                                   std::string acceptButton, std::string defaultToTcfDescription)
{
    // Moves the text out even when it is blank, so a parameter must not be read again after this.
    // The log gets the argument's name.
    const auto checked = [](std::string& text, const std::string& argument) {
        if (!IsTextValid(text))
            Halvoren::GetLogger().LogError("Invalid text! Argument: " + argument);
        return std::move(text);
    };
    Header = checked(header, "header");
    DefaultDescription = checked(defaultDescription, "defaultDescription");
    TcfDescription = checked(tcfDescription, "tcfDescription");
    PrivacyPolicyLinkText = checked(privacyPolicyLinkText, "privacyPolicyLinkText");
    TermsOfUseLinkText = checked(termsOfUseLinkText, "termsOfUseLinkText");
    AcceptButton = checked(acceptButton, "acceptButton");
    // Must follow the line that sets TcfDescription. The fallback reads the member, since the
    // parameter of that name has been moved from.
    DefaultToTcfDescription = IsTextValid(defaultToTcfDescription) ? defaultToTcfDescription : TcfDescription;
}

// The arguments are copied before any member is assigned, so passing the object itself is
// harmless.
void PrivacyPolicyTexts::FillTexts(const PrivacyPolicyTexts& other)
{
    FillTexts(other.Header, other.DefaultDescription, other.TcfDescription, other.PrivacyPolicyLinkText,
              other.TermsOfUseLinkText, other.AcceptButton, other.DefaultToTcfDescription);
}

bool PrivacyPolicyTexts::IsTextValid(std::string_view text)
{
    return !IsBlank(text);
}

// Null is logged and leaves the present words in place. If texts are already bound, that object is
// refilled rather than replaced, so pointers to it stay valid; otherwise the given object itself
// is bound.
void PrivacyPolicyExtensions::SetPrivacyPolicyTexts(Configuration&, std::shared_ptr<PrivacyPolicyTexts> texts)
{
    if (!texts)
        Halvoren::GetLogger().LogError("Texts overrides object is null!");
    else if (auto* bound = Resolve<PrivacyPolicyTexts>())
        bound->FillTexts(*texts);
    else
        Halvoren::GetServiceLocator().Bind<PrivacyPolicyTexts>().FromInstance(std::move(texts));
}

} // namespace sdk
