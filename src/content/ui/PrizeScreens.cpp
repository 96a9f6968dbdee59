/*
 * Lays out the screens that present a single prize: the gift panel, the hat offer and the two
 * popups for a won hat or creature. A Showcase on the screen's safe area supplies the shared look,
 * and a picture, a caption and a pair of answers are added to it. The two panels subscribe their
 * own handlers to the buttons once the panel component exists, whereas the popups hand their
 * buttons over inside the wiring.
 */
#include "content/ui/RewardScreens.h"
#include "content/ui/Showcase.h"
#include "game/ui/panels/UIHatsPromoPanel.h"
#include "game/ui/panels/UIPrizeUnlockPanel.h"
#include "game/ui/popups/WonItemPopups.h"
#include "game/ui/widgets/UIRewardeButtonView.h"

namespace content {

using engine::GameObject;
using engine::Place;
using game::UIHatsPromoPanel;
using game::UIPopupType;
using game::UIPrizeUnlockPanel;

namespace {

// Used by the hat offer and both popups. The gift panel has a backdrop picture instead.
constexpr float PRIZE_DIM = 0.85f;

void AddPrizeCreature(const Showcase& showcase, engine::PreviewStage& stage)
{
    AddCreaturePicture(showcase.safeArea, Place::Centered({900, 720}, Showcase::PRIZE_POSITION), stage);
}

// Adds the caption and both answers to the screen, then returns the wiring that refers to them, so
// it must run once per popup. Only the accepting button's text differs between callers.
game::PopupRewardBase::Wiring AddWonItemAnswers(const Dialog& dialog, const Showcase& showcase, std::string accept)
{
    showcase.AddCaption("IT'S YOURS!");
    const KitButton wear =
        AddChunkyButton(dialog.safeArea, "Wear", Showcase::AcceptPlace(), Tone::Green, std::move(accept), "Heart");
    AddMotion(wear.Host(), UiMotion::Pulse);
    return {dialog.wiring, dialog.entrance, wear.button, showcase.AddDeclineButton("NoThanks", "MAYBE LATER")};
}

} // namespace

UIPrizeUnlockPanel& AddPrizePanel(GameObject& completePanelRoot, engine::PreviewStage& stage)
{
    // The component sits on the host, which stays active, while the root below it holds the
    // visuals and starts hidden.
    GameObject& host = engine::AddRect(completePanelRoot, "PrizeUnlockPanel").Host();
    GameObject& root = engine::AddImage(host, "Root", {}, "Sprites/Ui/Backdrop").Host();
    root.SetActive(false);
    // Goes in before the showcase, so that the buttons added later lie over it and still get their
    // taps.
    engine::AddBlocker(root, "Blocker");

    const Showcase showcase(AddSafeArea(root), "YOUR GIFT!", Tone::Gold);
    AddPrizeCreature(showcase, stage);
    showcase.AddCaption("A NEW FRIEND HAS ARRIVED");
    const RewardedButton take = AddRewardedButton(showcase.safeArea, "TakeGift", Showcase::AcceptPlace(), "TAKE IT");
    engine::Button& skip = showcase.AddDeclineButton("SkipGift", "NO THANKS");

    // Subscribe takes the panel's address, so the component is added before the two handlers are
    // connected.
    auto& panel = host.AddComponent<UIPrizeUnlockPanel>({root, skip.Host(), take.view});
    take.button.OnClick.Subscribe(&panel, &UIPrizeUnlockPanel::G_TakeGift);
    skip.OnClick.Subscribe(&panel, &UIPrizeUnlockPanel::G_Skip);
    return panel;
}

void AddHatsPromoPanel(GameObject& uiRoot)
{
    const auto parts = AddPanel(uiRoot, "HatsPromoPanel", game::UIPanelType::HATS_PROMO, PRIZE_DIM);
    const Showcase showcase(parts.safeArea, "NICE HAT!", Tone::Blue);
    engine::Image& hat = showcase.AddPrizeIcon();
    showcase.AddCaption("WANT TO KEEP IT?");
    const RewardedButton get = AddRewardedButton(parts.safeArea, "GetHat", Showcase::AcceptPlace(), "KEEP IT");
    engine::Button& noThanks = showcase.AddDeclineButton("NoThanks", "NO THANKS");

    // Receives the icon's image and the decline button's object, while the taps themselves arrive
    // through the subscriptions below.
    auto& panel = parts.host.AddComponent<UIHatsPromoPanel>({parts.wiring, get.view, hat, noThanks.Host()});
    get.button.OnClick.Subscribe(&panel, &UIHatsPromoPanel::G_GetHat);
    noThanks.OnClick.Subscribe(&panel, &UIHatsPromoPanel::G_NoThanks);
}

void AddWonItemPopups(GameObject& uiRoot, engine::PreviewStage& stage)
{
    const Dialog hat = AddDialog(uiRoot, "WonHatPopup", UIPopupType::WON_HAT_REWARD, PRIZE_DIM);
    const Showcase hatCase(hat.safeArea, "NEW HAT!", Tone::Gold);
    engine::Image& icon = hatCase.AddPrizeIcon();
    // The answers are built while the argument is evaluated, so they exist before the popup
    // component does.
    hat.host.AddComponent<game::WonHatPopup>({AddWonItemAnswers(hat, hatCase, "WEAR IT"), icon});

    const Dialog creature = AddDialog(uiRoot, "WonCreaturePopup", UIPopupType::WON_SKIN_REWARD, PRIZE_DIM);
    const Showcase creatureCase(creature.safeArea, "NEW FRIEND!", Tone::Gold);
    AddPrizeCreature(creatureCase, stage);
    // Takes the shared wiring alone: the creature is shown through the preview stage, so there is
    // no icon to pass.
    creature.host.AddComponent<game::WonCreaturePopup>(AddWonItemAnswers(creature, creatureCase, "CHOOSE"));
}

} // namespace content
