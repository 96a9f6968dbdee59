/*
 * Builds the consent form as one card over a dimmed game and reports the player's choice once. The
 * card holds a title, a question, three purposes and two answers, and there is no other button, so
 * the form stays until one of the answers is pressed. That press removes the form and then passes
 * the choice to onAnswered.
 */
#include "vendors/screens/ConsentScreen.h"

#include "vendors/screens/Overlay.h"

namespace vendors {

using engine::Anchor;
using engine::GameObject;
using engine::Place;

namespace {

// `y` is measured from the top of the card. Rows are 132 high and the callers place them 148
// apart, which leaves gaps of 16.
void AddPurpose(GameObject& card, float y, std::string_view icon, std::string text)
{
    GameObject& row = engine::AddRoundedBox(card, "Purpose", Place::Row(1, y, 132, 64), overlay::SAND, 40).Host();
    overlay::AddIcon(row, icon, Place::At(Anchor::Left, {76, 0}, {92, 92}));
    engine::AddText(row, "Text", Place::Fill({148, 8, 24, 8}), std::move(text), overlay::BodyStyle(42, Anchor::Left));
}

} // namespace

GameObject& ShowConsentScreen(std::function<void(bool isGranted)> onAnswered)
{
    GameObject& root = overlay::CreateScreen("ConsentForm", overlay::Order::CONSENT_FORM);
    overlay::AddDim(root);
    GameObject& card = overlay::AddCard(overlay::AddSafeArea(root), Place::Centered({980, 1440}, {0, -30}));
    overlay::AddIcon(card, "Shield", Place::At(Anchor::Top, {0, -10}, {230, 230}));
    engine::AddText(card, "Title", Place::Row(1, -175, 100, 60), "Your privacy choices", overlay::TitleStyle(76));
    engine::AddText(card, "Question", Place::Row(1, -305, 130, 80),
                    "May this game's advertising partners use your data for these purposes?", overlay::BodyStyle(44));

    AddPurpose(card, -466, "Vibration", "Store and read information on your device");
    AddPurpose(card, -614, "Heart", "Choose ads that suit you");
    AddPurpose(card, -762, "Income", "Measure how well the ads perform");
    engine::AddText(card, "Note", Place::Row(1, -918, 130, 80),
                    "The game is the same either way. You can change your mind in its settings.",
                    overlay::BodyStyle(40));

    // The handler outlives this function, so it holds its own copy of onAnswered; `root` is a
    // reference to the object itself, so capturing it stays valid as well.
    const auto addAnswer = [&](std::string name, float y, overlay::Tone tone, std::string label, bool isGranted) {
        engine::Button& button = overlay::AddChunkyButton(card, std::move(name), Place::Row(0, y, 160, 130), tone,
                                                          std::move(label), isGranted ? "Shield" : "Close")
                                     .button;
        button.OnClick.Subscribe(root, [&root, onAnswered, isGranted] {
            // The form is hidden before the callback runs, so a screen opened from there does not
            // appear together with it.
            root.SetActive(false);
            root.Destroy();
            onAnswered(isGranted);
        });
    };
    // These heights count from the bottom of the card: 346 and 166 with buttons 160 high leave a
    // gap of 20.
    addAnswer("ConsentAccept", 346, overlay::Tone::Green, "Consent", true);
    addAnswer("ConsentDecline", 166, overlay::Tone::Blue, "Do not consent", false);
    // Only the card springs up; the dim layer covers the game from the start.
    overlay::PopIn(card);
    return root;
}

} // namespace vendors
