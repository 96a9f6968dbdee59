/*
 * Walks through the privacy window and the consent form as a player would, and checks the stored
 * answers, the reported events and the point at which the SDK may start. Each test first sets the
 * device conditions and the preferences of an earlier run, since the start decides from them which
 * window and text to show. Tests of the first start call Create and tap through the window, while
 * tests of the update form use StartWithConsent to get past it. HalvorenGDPR records the plain
 * acceptance and HalvorenTcfGDPR the one given where the form applies.
 */
#include "../SdkTest.h"
#include "engine/canvas/CanvasProbe.h"
#include "engine/input/Screen.h"
#include "engine/storage/Preferences.h"
#include "sdk/privacy/HalvorenPrivacyPolicy.h"

namespace sdk {
namespace {

using engine::Preferences;
using test::Texts;

class PrivacyTest : public test::SdkTest {
protected:
    /// Starts the SDK for a player who has answered the consent form in an earlier run.
    static void StartWithConsent()
    {
        // All three values must be stored before Start, which would otherwise meet a player who
        // still has to answer.
        Device("consent_required", true);
        Preferences::SetInt("HalvorenTcfGDPR", 1);
        Preferences::SetString("IABTCF_TCString", "earlier");
        Start();
    }
};

TEST_F(PrivacyTest, OutsideTheConsentRegionTheWindowAndItsTwoPagesAreAll)
{
    Create();
    Tap("Privacy Policy");
    EXPECT_TRUE(IsVisible("Nothing about you leaves this device"));
    // An open page covers the window, so Continue must not be reachable until the page is closed.
    EXPECT_FALSE(CanTap("Continue"));
    Tap("CLOSE");
    Tap("Terms of Use");
    EXPECT_TRUE(IsVisible("Nothing in the game costs real money"));
    Tap("CLOSE");
    EXPECT_TRUE(IsVisible("privacy rights.\n\nBy tapping the “Continue” button, you confirm"));
    // Reading the pages is not consent: nothing may be stored before Continue is tapped.
    EXPECT_FALSE(Preferences::HasKey("HalvorenGDPR"));

    Tap("Continue");
    ASSERT_TRUE(WaitForSdk());
    EXPECT_FALSE(IsVisible("Thanks for choosing this game"));
    EXPECT_EQ(Preferences::GetInt("HalvorenGDPR"), 1);
    EXPECT_FALSE(Preferences::HasKey("HalvorenTcfGDPR"));
    EXPECT_FALSE(HalvorenPrivacyPolicy::IsConsentFormAvailable());
}

TEST_F(PrivacyTest, TheFormFollowsTheWindowAndItsAnswerIsReportedOnceAnalyticsRuns)
{
    Device("consent_required", true);
    Create();
    StepSeconds(1);
    EXPECT_TRUE(IsVisible("Please read our Terms of Use"));
    EXPECT_TRUE(IsVisible("button to select your privacy choices"));
    Tap("Continue");
    StepSeconds(2);
    // The window's answer is stored as soon as Continue is tapped, while the form is still
    // waiting. No init call may have been made by then.
    EXPECT_EQ(Preferences::GetInt("HalvorenTcfGDPR"), 1);
    EXPECT_EQ(Calls({}, "init").size(), 0u);

    Tap("ConsentDecline");
    ASSERT_TRUE(WaitForSdk());
    // The time is made up mainly of the two seconds stepped above, so changing that wait changes
    // the expected text. The form number starts at 1, is reported as 1, and is stored as 2 for the
    // next form.
    EXPECT_EQ(Events("OrvAnalytics", "cmp_"),
              Texts{R"(cmp_choice {"num":1,"tcf_string":"STANDIN.NO-PURPOSES","addtl_consents":"1~","time":"2.03"})"});
    EXPECT_EQ(Preferences::GetInt("Halvoren.Cmp.FormNum"), 2);
    EXPECT_EQ(LastEvent("OrvAnalytics", "application_start")["is_gdpr_zone"], 1);
}

TEST_F(PrivacyTest, APlayerWhoAcceptedBeforeTheFormAppliedIsAskedAgain)
{
    Device("consent_required", true);
    // The plain acceptance alone, without HalvorenTcfGDPR, is not enough once consent is required.
    // The window returns with a different text and the form follows it.
    Preferences::SetInt("HalvorenGDPR", 1);
    Create();
    StepSeconds(1);
    EXPECT_TRUE(IsVisible("To be consistent with data protection laws in the EU"));
    Tap("Continue");
    Tap("ConsentAccept");
    EXPECT_TRUE(WaitForSdk());
}

TEST_F(PrivacyTest, AFormThatCannotLoadDoesNotHoldUpTheStart)
{
    Device("consent_required", true);
    Preferences::SetInt("IABTCF_gdprApplies", 1);
    Device("failing_vendors", Json::Array{"AdMob"});
    Create();
    Tap("Continue");
    ASSERT_TRUE(WaitForSdk());
    EXPECT_TRUE(WasLogged("Form failed to load: Code: 1 Message: Internal error ConsentStatus: Required"));
    // No form was shown, so there must be no choice to report, even though the SDK started.
    EXPECT_EQ(Events("OrvAnalytics", "cmp_"), Texts());
}

TEST_F(PrivacyTest, TwoRequestsOpenOneUpdateForm)
{
    Preferences::SetInt("Halvoren.Cmp.FormNum", 4);
    StartWithConsent();
    int closed = 0;
    HalvorenPrivacyPolicy::OnConsentFormClosed.Subscribe(this, [&] { ++closed; });
    ASSERT_TRUE(HalvorenPrivacyPolicy::IsConsentFormAvailable());

    HalvorenPrivacyPolicy::ShowUpdateConsentForm();
    // No step lies between the two calls, so the second arrives while the first is still being
    // handled. It must add neither a form, nor an event, nor a second closing notice.
    HalvorenPrivacyPolicy::ShowUpdateConsentForm();
    Tap("ConsentAccept");
    StepSeconds(1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Calls("AdMob", "show_form").size(), 1u);
    EXPECT_EQ(Names("OrvAnalytics", "event", "cmp_"), (Texts{"cmp_update_try_show", "cmp_choice"}));
    EXPECT_EQ(LastEvent("OrvAnalytics", "cmp_update_try_show"), Parse(R"({"num":4})"));
    EXPECT_EQ(LastEvent("OrvAnalytics", "cmp_choice")["tcf_string"], "STANDIN.ALL-PURPOSES");
    // Number 4 was reported for this form, and the answer moves the counter on to 5.
    EXPECT_EQ(Preferences::GetInt("Halvoren.Cmp.FormNum"), 5);
}

TEST_F(PrivacyTest, TheUpdateFormOpensAgainAfterEitherEarlyExit)
{
    StartWithConsent();
    // Asks for the form and allows it one second to become tappable, so false means that it did
    // not open in that time.
    const auto opens = [] {
        HalvorenPrivacyPolicy::ShowUpdateConsentForm();
        return StepUntil([] { return CanTap("ConsentAccept"); }, 1);
    };
    Device("online", false);
    EXPECT_FALSE(opens()) << "the form cannot load";
    HalvorenPrivacyPolicy::ResetConsentFormStatus();
    EXPECT_FALSE(opens()) << "the status stays unknown";
    Device("online", true);
    // Opening now shows that neither failed attempt left the form marked as already being shown.
    EXPECT_TRUE(opens());
}

TEST_F(PrivacyTest, TheWindowTurnsWideAt481PointsAndStaysUsable)
{
    engine::Screen::SetDpi(160);
    engine::Screen::SetSize(500, 800);
    // The insets take 20 off the width. At 160 dpi a point is one pixel, so 500 leaves 480 and
    // stays narrow, 501 leaves 481 and turns wide, and 400 leaves 380 and turns narrow again.
    Device("safe_area", Json::Array{10, 0, 10, 0});
    Create();
    const auto isAcceptBesideTheLinks = [] {
        // The second of steps lets the layout follow the new size before the heights are compared.
        // Equal heights, within one unit, mean that the button and the link share a row.
        StepSeconds(1);
        const auto heightOf = [](const char* name) {
            return engine::CanvasProbe::FindTappable(name).value().position.y;
        };
        return std::abs(heightOf("PrivacyAccept") - heightOf("TermsLink")) < 1;
    };
    EXPECT_FALSE(isAcceptBesideTheLinks());
    engine::Screen::SetSize(501, 800);
    EXPECT_TRUE(isAcceptBesideTheLinks());
    engine::Screen::SetSize(400, 800);
    EXPECT_FALSE(isAcceptBesideTheLinks());

    // By now the layout has changed twice. If a change had subscribed the link again, this single
    // tap would try to open the page twice and log that it is already displayed.
    Tap("Terms of Use");
    EXPECT_FALSE(WasLogged("already displayed")) << "a button was subscribed twice";
}

TEST_F(PrivacyTest, AGamesOwnTextsReplaceTheDefaults)
{
    const auto texts = std::make_shared<PrivacyPolicyTexts>();
    texts->FillTexts("Hello", "plain", "with form", "Privacy", " ", "OK");
    // The blank fifth argument is refused with an error, which is taken here because an untaken
    // one fails the test. The other texts still apply.
    EXPECT_TRUE(TakeError("Invalid text! Argument: termsOfUseLinkText"));
    PrivacyPolicyExtensions::SetPrivacyPolicyTexts(Halvoren::GetConfiguration(), texts);

    Device("consent_required", true);
    Preferences::SetInt("HalvorenGDPR", 1);
    Create();
    StepSeconds(1);
    // The third text is the one for players who get the form, so it must appear here and not
    // "plain".
    EXPECT_TRUE(IsVisible("with form"));
    EXPECT_TRUE(CanTap("OK"));
}

} // namespace
} // namespace sdk
