/*
 * Assembles the game's interface under one screen canvas, and registers the screens that are made
 * on demand by name. RegisterInterface stores builders, while AddGameInterface creates the panels
 * at once, in an order that is also their layering. The defeat picture is shared by the panel and
 * the on-demand screen, each of which connects the restart button in its own way. The remaining
 * functions add single pieces, such as the counters and the layer for flying currency.
 */
#include "content/ui/Interface.h"

#include "content/ui/RewardScreens.h"
#include "content/ui/RunPanels.h"
#include "content/ui/Showcase.h"
#include "content/ui/Widgets.h"
#include "engine/scene/Template.h"
#include "game/common/Constants.h"
#include "game/common/Enums.h"
#include "game/services/InputHandler.h"
#include "game/services/screens/AdLoadingScreen.h"
#include "game/services/screens/UICoinDataView.h"
#include "game/ui/panels/UIFailedLevelPanel.h"
#include "game/ui/screens/CustomBannerScreen.h"
#include "game/ui/screens/LoadLevelScreen.h"
#include "game/ui/screens/UIStateListner.h"
#include "game/ui/widgets/SettingsButton.h"
#include "game/ui/widgets/UIFxController.h"
#include "game/ui/widgets/UIGemsDataView.h"

namespace content {

using engine::AddRect;
using engine::Anchor;
using engine::GameObject;
using engine::Place;
using engine::Template;

namespace {

// Shared by the counters and the settings button, so that the top row moves as one.
constexpr float TOP_BAR_Y = -80;

// Returns just the restart button and connects nothing: the lose screen takes the button in its
// wiring, and the failed panel subscribes to its click.
engine::Button& AddDefeat(GameObject& safeArea)
{
    engine::Text& title = AddRibbon(safeArea, Anchor::Center, {0, 480}, 900, "LEVEL FAILED", Tone::Red);
    AddMotion(*title.Host().Parent(), UiMotion::Pop);
    AddGlow(safeArea, Place::Centered({900, 900}, {0, 40}), Palette::Red.WithAlpha(0.7f));
    AddMotion(engine::AddImage(safeArea, "Dizzy", Place::Centered({520, 480}, {0, 60}), "Sprites/Ui/Dizzy").Host(),
              UiMotion::Wiggle);
    const KitButton restart =
        AddChunkyButton(safeArea, "Restart", Place::Centered({620, 190}, {0, -420}), Tone::Green, "RETRY", "Restart");
    AddMotion(restart.Host(), UiMotion::Pulse);
    return restart.button;
}

/// The content of a screen that is made under the UI root, on demand.
GameObject& MakeDimmedScreen(GameObject& root, float opacity)
{
    // The screen gets a canvas of its own, which lets a caller sort it apart from the panels. The
    // shade comes before the safe area so that it stays behind the content.
    root.AddComponent<engine::Canvas>();
    AddDim(root, opacity);
    return AddSafeArea(root);
}

void BuildAdLoadingScreen(GameObject& root)
{
    GameObject& safeArea = MakeDimmedScreen(root, 0.85f);
    // Relies on the canvas that MakeDimmedScreen has just added.
    root.RequireComponent<engine::Canvas>().SetSortingOrder(UiOrder::AD_LOADING);
    AddSpinner(safeArea, Place::Centered({190, 190}, {0, 60}));
    AddLabel(safeArea, "Caption", Place::Centered({800, 90}, {0, -110}), "LOADING AD...", 68);
    root.AddComponent<game::AdLoadingScreen>();
}

void BuildLoseScreen(GameObject& root)
{
    root.AddComponent<game::LoseScreen>({AddDefeat(MakeDimmedScreen(root, 0.72f))});
}

void BuildVictoryScreen(GameObject& root)
{
    GameObject& safeArea = MakeDimmedScreen(root, 0.72f);
    AddRays(safeArea, Place::Centered({1000, 1000}, {0, 60}));
    AddIcon(safeArea, "Star", Place::Centered({320, 320}, {0, 60}));
    AddRibbon(safeArea, Anchor::Center, {0, 480}, 900, "VICTORY!");
    const KitButton next =
        AddChunkyButton(safeArea, "Next", Place::Centered({620, 190}, {0, -420}), Tone::Green, "NEXT", "Play");
    // The screen is added last because it takes the finished button.
    root.AddComponent<game::VictoryScreen>({next.button});
}

/// `x` is from the safe area's right edge.
template<class Counter>
void AddCounter(GameObject& safeArea, std::string name, float x, std::string_view icon)
{
    // The counter's component sits on the host and the pill on a child, so the pill can be hidden
    // without switching off the component. The icon has two roles: it is the picture beside the
    // amount and the point where flying currency lands.
    GameObject& host = AddRect(safeArea, std::move(name)).Host();
    const IconLabel amount = AddAmountPill(host, "Root", Place::At(Anchor::TopRight, {x, TOP_BAR_Y}, {280, 100}), icon);
    host.AddComponent<Counter>({.canvas = host.AddComponent<engine::Canvas>(),
                                .root = amount.root,
                                .icon = amount.icon.Host(),
                                .amountText = amount.label,
                                .moneyParticlesTarget = amount.icon.Host()});
}

Template FlyingIcon(std::string icon)
{
    // The icon's name is captured by copy because the builder can run long after this call has
    // returned. It is also part of the template's name, which keeps coin and gem apart.
    return {"Flying" + icon, [icon](GameObject& root) {
                root.AddComponent<engine::RectTransform>(Place::Centered({92, 92}));
                root.AddComponent<engine::Image>(IconSprite(icon));
            }};
}

} // namespace

// Must run before one of these names is asked for. The builders are stored and not run here, so no
// screen exists yet.
void RegisterInterface()
{
    RegisterRewardSlots();
    RegisterShop();
    Template::Register("Prefabs/Screens/AdLoadingScreen", BuildAdLoadingScreen);
    Template::Register("Prefabs/Screens/LoseScreen", BuildLoseScreen);
    Template::Register("Prefabs/Screens/VictoryScreen", BuildVictoryScreen);
    Template::Register(game::Constants::Paths::Common::INPUT_HANDLER, [](GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        root.AddComponent<game::InputHandler>();
    });
}

GameObject& AddGameInterface(GameObject& scene)
{
    GameObject& uiRoot = AddUiRoot(scene);
    uiRoot.AddComponent<game::UIStateListner>();
    AddMainMenuPanel(uiRoot);
    AddGameplayPanel(uiRoot);
    // The stage has to exist before the complete panel and the won-item popups, which both show
    // their creature through it.
    engine::PreviewStage& stage = AddCreatureStage(uiRoot);
    // This mode gets the plain complete panel; the crusher's variant is chosen for Tessivol.
    AddCompletePanel(uiRoot, stage, game::GameType::Marovane);
    AddHatsPromoPanel(uiRoot);
    AddFailedPanel(uiRoot);
    AddShop(uiRoot);
    AddAdPanels(uiRoot);
    AddCounters(uiRoot);
    AddWonItemPopups(uiRoot, stage);
    AddMenRegeneratedPopup(uiRoot);
    AddRateUsPopup(uiRoot);
    AddSettingsPopup(uiRoot);
    // Added last, and with a sorting order of its own, so coins and gems fly over the panels.
    AddCurrencyFlights(uiRoot);
    return uiRoot;
}

GameObject& AddUiRoot(GameObject& scene)
{
    GameObject& uiRoot = scene.CreateChild("UiRoot");
    engine::MakeScreenCanvas(uiRoot);
    // Centred half its height above the bottom edge, the strip runs from the edge up to
    // BANNER_HEIGHT.
    const Place strip = Place::Row(0, BANNER_HEIGHT / 2, BANNER_HEIGHT);
    GameObject& banner =
        engine::AddImage(uiRoot, "BannerPlaceholder", strip, "Sprites/Ui/Fade", Palette::Cream.WithAlpha(0.25f)).Host();
    // The negative scale turns the fade upside down without needing a second sprite.
    banner.SetLocalScale({1, -1, 1});
    banner.AddComponent<game::CustomBannerScreen>();
    return uiRoot;
}

void AddFailedPanel(GameObject& uiRoot)
{
    const auto panel = AddPanel(uiRoot, "FailedLevelPanel", game::UIPanelType::LEVEL_FAILED_PANEL, 0.72f);
    // The creature's fall or dizzy spell is seen first.
    AddFadeIn(panel.root, 1.1f, 0.3f);
    // The button is made before the view, which takes it in its wiring. The subscription has to
    // wait for the view, since it needs the view's address.
    engine::Button& restart = AddDefeat(panel.safeArea);
    auto& view = panel.host.AddComponent<game::UIFailedLevelPanel>({panel.wiring, restart});
    restart.OnClick.Subscribe(&view, &game::UIFailedLevelPanel::G_RestartLevel);
}

void AddCounters(GameObject& uiRoot)
{
    GameObject& safeArea = AddSafeArea(uiRoot);
    // Centres 304 apart with pills 280 wide leave a gap of 24. The coin pill ends 30 from the
    // right edge, as does the money bar of the gameplay panel.
    AddCounter<game::UIGemsDataView>(safeArea, "GemsCounter", -474, "Gem");
    AddCounter<game::UICoinDataView>(safeArea, "CoinsCounter", -170, "Coin");
}

void AddCurrencyFlights(GameObject& uiRoot)
{
    GameObject& flights = AddRect(uiRoot, "CurrencyFlights").Host();
    flights.AddComponent<engine::Canvas>().SetSortingOrder(UiOrder::FLYING_CURRENCY);
    // The coins' container is the same object that carries the canvas, so icons put into it
    // inherit its sorting order. The shop effect is referred to by name alone, so it has to be
    // registered elsewhere.
    flights.AddComponent<game::UIFxController>({.coinPrefab = FlyingIcon("Coin"),
                                                .gemsPrefab = FlyingIcon("Gem"),
                                                .openShopFX = Template("Prefabs/Ui/OpenShopFX"),
                                                .coinsContainer = flights});
}

GameObject& AddSettingsButton(GameObject& safeArea)
{
    const Place place = Place::At(Anchor::TopLeft, {94, TOP_BAR_Y - 4}, {124, 130});
    const KitButton settings = AddChunkyButton(safeArea, "Settings", place, Tone::Blue, {}, "Settings");
    // The component goes on the button's own object, so hiding the returned object hides the
    // button and its behaviour together.
    settings.Host().AddComponent<game::SettingsButton>({settings.button});
    AddBand(settings.Host());
    return settings.Host();
}

} // namespace content
