/*
 * Builds the two panels around full-screen ads: one with a splash and a countdown, and one that
 * promises coins before an ad and hands them over after it. Each panel holds two parts that start
 * inactive, and the panel's component is wired to both so that it can switch between them. The
 * widgets are built first, since the components take references to them.
 */
#include "content/ui/Interface.h"
#include "content/ui/Kit.h"
#include "game/ui/panels/AppOpenInterstitialPanel.h"
#include "game/ui/panels/UIInterstitialPanel.h"
#include "game/ui/panels/WarningPart.h"
#include "game/ui/widgets/Timer.h"

namespace content {

using engine::AddImage;
using engine::Anchor;
using engine::Color;
using engine::GameObject;
using engine::Place;

namespace {

// The part fills its parent and starts inactive, so opening the panel shows nothing of it until
// the part itself is activated.
GameObject& AddHiddenPart(GameObject& parent, std::string name)
{
    GameObject& part = engine::AddRect(parent, std::move(name)).Host();
    part.SetActive(false);
    return part;
}

// The dial is layered from back to front: disc, track, progress, face, icon. The rings are 400 - 2
// * 10 = 380 across and the face 262, so a band about 59 wide stays visible around it.
game::TimerPanel& AddCountdown(GameObject& root)
{
    GameObject& part = AddHiddenPart(root, "TimerPanel");
    AddFadeIn(part, 0.3f, 0.3f);
    AddDim(part, 0.6f);
    GameObject& dial =
        AddImage(part, "Dial", Place::Centered({400, 400}, {0, 130}), "Sprites/Ui/Disc", Palette::Ink).Host();
    AddMotion(dial, UiMotion::Pop);
    const Place inside = Place::Fill(engine::Insets::All(10));
    AddImage(dial, "Track", inside, "Sprites/Ui/Ring", Color::Hex(0x5B4FA8));
    engine::Image& progress = AddImage(dial, "Progress", inside, "Sprites/Ui/Ring", Palette::Gold);
    // The gold ring has the same place as the track beneath it, so the unfilled share of the
    // circle shows the track's colour.
    progress.SetFillMethod(engine::FillMethod::Radial);
    AddImage(dial, "Face", Place::Centered({262, 262}), "Sprites/Ui/Disc", Palette::Blue);
    AddIcon(dial, "Video", Place::Centered({186, 186}));
    AddLabel(part, "Caption", Place::Centered({900, 120}, {0, -170}), "AD BREAK", 100);
    // The timer sits on the part itself, and it is added while the panel's wiring is evaluated, so
    // it exists before the panel does.
    return part.AddComponent<game::TimerPanel>({progress, part.AddComponent<game::Timer>()});
}

game::SplashPanel& AddSplash(GameObject& root)
{
    GameObject& part = AddHiddenPart(root, "SplashPanel");
    return part.AddComponent<game::SplashPanel>(
        {AddLoadingPicture(part, "AD BREAK"), part.AddComponent<game::Timer>()});
}

void AddInterstitialPanel(GameObject& uiRoot)
{
    const auto panel = AddPanel(uiRoot, "InterstitialPanel", game::UIPanelType::INTERSTITIAL);
    panel.wiring.panelCanvas->SetSortingOrder(UiOrder::AD_WARNING);
    // The braces fix the order: the splash is made first and the countdown after it, as a later
    // sibling.
    panel.host.AddComponent<game::UIInterstitialPanel>({panel.wiring, AddSplash(panel.root), AddCountdown(panel.root)});
}

/// A card with a heap of coins. Returns the amount, whose icon is the largest coin.
IconLabel AddResumeCard(GameObject& part, std::string title, std::string text)
{
    GameObject& card = AddCard(part, "Card", Place::Centered({820, 840})).Host();
    AddMotion(card, UiMotion::Pop);
    AddRays(card, Place::Centered({620, 620}, {0, 90}), Palette::Gold);
    AddRibbon(card, Anchor::Top, {0, -10}, 940, std::move(title), Tone::Blue);
    // A mirrored pair: the left coin stands at x = -130, turned by 16 degrees, and the right one
    // at 130, turned by -16. The larger coin is added after them so that it covers their inner
    // edges.
    for (const float side : {-1.0f, 1.0f})
        AddIcon(card, "Coin", Place::Centered({170, 170}, {side * 130, 60}))
            .Host()
            .SetLocalEulerAngles({0, 0, side * -16});
    engine::Image& coin = AddIcon(card, "Coin", Place::Centered({240, 240}, {0, 110}));
    engine::AddText(card, "Text", Place::Row(0, 150, 140, 70), std::move(text), BodyStyle());
    return {card, coin, AddLabel(card, "Reward", Place::Centered({600, 150}, {0, -110}), "+0", 136, Palette::Gold)};
}

// Both cards come from the same function but are wired differently: the first part gets just its
// amount, the second also the coin's object.
void AddResumePanel(GameObject& uiRoot)
{
    const auto panel = AddPanel(uiRoot, "AppOpenPanel", game::UIPanelType::APP_OPEN, 0.75f);
    GameObject& before = AddHiddenPart(panel.safeArea, "BeforePart");
    GameObject& after = AddHiddenPart(panel.safeArea, "AfterInterPart");
    const IconLabel promised = AddResumeCard(before, "WELCOME BACK!", "Your coins arrive after a short ad");
    const IconLabel paid = AddResumeCard(after, "THANK YOU!", "Here are your coins");
    panel.host.AddComponent<game::AppOpenInterstitialPanel>({
        .panel = panel.wiring,
        .beforePart = before.AddComponent<game::BeforePart>({promised.label}),
        .afterPart = after.AddComponent<game::AfterInterPart>({paid.icon.Host(), paid.label}),
    });
}

} // namespace

void AddAdPanels(GameObject& uiRoot)
{
    AddInterstitialPanel(uiRoot);
    AddResumePanel(uiRoot);
}

} // namespace content
