/*
 * Builds the debug widget and the debug panel object by object under a given root. The panel's
 * builder first makes the four views, collecting references to their labels and switch in a wiring
 * struct, then hands that struct to the panel component, and adds the tabs last because their
 * clicks call the panel. A view's position in the wiring is also the index of its tab, so the two
 * lists must keep the same order.
 */
#include "sdk/debug/DebugScreens.h"

#include "sdk/debug/DebugControls.h"
#include "sdk/debug/HalvorenDebugPanel.h"
#include "sdk/debug/SettingsDebugInfo.h"
#include "vendors/screens/Overlay.h"

namespace sdk {

namespace overlay = vendors::overlay;
using engine::Anchor;
using engine::GameObject;
using engine::Owner;
using engine::Place;
using overlay::Tone;

namespace {

constexpr float BUTTON_HEIGHT = 150;

// The inset of 320 keeps the view clear of the card's title and tab strip. The views share this
// one place, so OpenView has to leave just one of them active.
GameObject& AddView(GameObject& card, std::string name)
{
    return engine::AddRect(card, std::move(name), Place::Fill({52, 320, 52, 70})).Host();
}

/// A column of buttons that begins `top` below the view's top.
GameObject& AddButtonList(GameObject& view, float top)
{
    GameObject& list = engine::AddRect(view, "Buttons", Place::Fill({.top = top})).Host();
    // The width of 900 holds until GridLayoutComponent starts and sets it to that of the list; the
    // height of 150 stays.
    list.AddComponent<engine::GridLayout>({.cellSize = {900, BUTTON_HEIGHT}, .spacing = {0, 18}, .columns = 1});
    list.AddComponent<GridLayoutComponent>();
    return list;
}

// The label also names the button's object. The action is a plain function, with no object whose
// end could cancel it, so the subscription's owner is Forever.
void AddAction(GameObject& list, std::string label, Tone tone, std::string_view icon, void (*action)())
{
    overlay::AddChunkyButton(list, label, Place::Centered({900, BUTTON_HEIGHT}), tone, label, icon)
        .button.OnClick.Subscribe(Owner::Forever(), action);
}

/// A labelled row at the top of a view; answers the place for its control.
Place AddStatusRow(GameObject& view, int index, std::string label)
{
    // Rows lie 100 apart: index 0 gives -50 and index 3 gives -350, which keeps the four rows of
    // the ads view above its buttons, 440 down.
    const float y = -50 - 100 * static_cast<float>(index);
    engine::AddText(view, "Label", Place::Row(1, y, 80, 16), std::move(label), overlay::BodyStyle(46, Anchor::Left));
    return Place::At(Anchor::TopRight, {-196, y}, {360, 88});
}

struct Plate {
    engine::Image& image;
    engine::Text& text;
};

/// White, for its control to paint.
Plate AddPlate(GameObject& view, std::string name, const Place& place, std::string label)
{
    engine::Image& image = engine::AddImage(view, std::move(name), place, "Sprites/Ui/Tile");
    image.SetBorderScale(0.75f);
    return {image, engine::AddText(image.Host(), "Label", Place::Fill({.bottom = 10}), std::move(label),
                                   overlay::OutlinedStyle(42))};
}

// Besides building the view, it records the labels and the switch in `wiring`, so it must run
// before the panel component takes its copy.
GameObject& AddAdsView(GameObject& card, HalvorenDebugPanel::Wiring& wiring)
{
    GameObject& view = AddView(card, "AdsView");
    int row = 0;
    for (const AdType adType : {AdType::Interstitial, AdType::RewardedVideo, AdType::Banner}) {
        const Place place = AddStatusRow(view, row++, engine::NameOf(adType));
        const auto [plate, text] = AddPlate(view, engine::NameOf(adType) + "Status", place, "");
        // The label has no checker yet; the panel gives it one in OnStart.
        wiring.availabilityLabelsByType.push_back(
            {adType, plate.Host().AddComponent<AvailabilityLabel>({plate, text})});
    }
    // After the three ad rows `row` is 3, so the switch takes the fourth.
    GameObject& toggle =
        AddPlate(view, "AutoUpdate", AddStatusRow(view, row, "Keep asking"), "auto update").image.Host();
    // ToggleButton works on the button of its own object, so the button is added first.
    toggle.AddComponent<engine::Button>();
    wiring.adsStatusAutoUpdateToggle = toggle.AddComponent<ToggleButton>();

    GameObject& list = AddButtonList(view, 440);
    AddAction(list, "Show interstitial", Tone::Blue, "Play", &HalvorenDebugPanel::ShowInterstitial);
    AddAction(list, "Show rewarded", Tone::Gold, "Video", &HalvorenDebugPanel::ShowRewarded);
    AddAction(list, "Show banner", Tone::Blue, "Up", &HalvorenDebugPanel::DisplayBanner);
    AddAction(list, "Hide banner", Tone::Blue, "Close", &HalvorenDebugPanel::HiddeBanner);
    AddAction(list, "Validate integration", Tone::Purple, "Shield", &HalvorenDebugPanel::IronSourceValidation);
    return view;
}

GameObject& AddConsoleView(GameObject& card)
{
    GameObject& view = AddView(card, "ConsoleView");
    // The paper ends 150 above the bottom of the view, which leaves room for the clear button
    // outside the scrolled text.
    GameObject& paper = engine::AddRoundedBox(view, "Paper", Place::Fill({.bottom = 150}), overlay::NIGHT, 32).Host();
    GameObject& content = engine::AddScrollView(paper, "Scroll", Place::Fill(engine::Insets::All(24))).Content().Host();
    engine::Text& log = engine::AddText(
        content, "Log", {}, "", {.size = 28, .alignment = Anchor::TopLeft, .wraps = true, .shrinksToFit = false});
    auto& console = view.AddComponent<HalvorenConsole>(log);
    overlay::AddChunkyButton(view, "CleanConsole", Place::Row(0, 65, 130, 200), Tone::Blue, "Clear", "Restart")
        .button.OnClick.Subscribe(&console, &HalvorenConsole::CleanConsole);
    return view;
}

GameObject& AddSettingsView(GameObject& card)
{
    GameObject& view = AddView(card, "SettingsView");
    GameObject& content = engine::AddScrollView(view, "Scroll", {}, 20).Content().Host();
    // It sits on the view, which OpenView switches on and off, so opening the tab creates the
    // cards under the scrolled content and leaving it destroys them.
    view.AddComponent<SettingsDebugInfo>({content, SettingsPanelTemplates()});
    return view;
}

GameObject& AddToolsView(GameObject& card)
{
    GameObject& view = AddView(card, "ToolsView");
    GameObject& versions = engine::AddRoundedBox(view, "Versions", Place::Row(1, -90, 180), overlay::SAND, 32).Host();
    const auto addColumn = [&](float index) -> GameObject& {
        // Anchors in thirds: index 1 spans from 1/3 to 2/3 of the width.
        const Place place{.anchorMin = {index / 3, 0}, .anchorMax = {(index + 1) / 3, 1}};
        return engine::AddText(versions, "Version", place, "", {.size = 33, .color = overlay::INK}).Host();
    };
    addColumn(0).AddComponent<AppVersionComponent>();
    addColumn(1).AddComponent<SdkVersionComponent>();
    addColumn(2).AddComponent<EngineVersionComponent>();

    GameObject& list = AddButtonList(view, 220);
    AddAction(list, "Erase the save and quit", Tone::Red, "Restart", &HalvorenDebugPanel::ResetSaves);
    AddAction(list, "Crash now", Tone::Red, "Damage", &HalvorenDebugPanel::ForceException);
    return view;
}

// Needs the panel component with its views already wired. Title i opens view i, so a title without
// a view would hide every view when clicked.
void AddTabs(GameObject& card, HalvorenDebugPanel& panel)
{
    constexpr const char* TITLES[] = {"Ads", "Log", "Settings", "Tools"};
    constexpr float SHARE = 1.0f / std::size(TITLES);

    GameObject& strip = engine::AddRect(card, "Tabs", Place::Row(1, -238, 116, 46)).Host();
    ButtonsComponent::Wiring wiring{.normal = overlay::ButtonSprite(Tone::Muted),
                                    .selected = overlay::ButtonSprite(Tone::Purple)};
    for (std::size_t i = 0; i < std::size(TITLES); ++i) {
        // With four titles the share is 0.25, so tab 2 spans from 0.5 to 0.75, less 12 for the
        // gap.
        const float left = SHARE * static_cast<float>(i);
        const Place place{.anchorMin = {left, 0}, .anchorMax = {left + SHARE, 1}, .sizeDelta = {-12, 0}};
        const auto tab = overlay::AddChunkyButton(strip, std::string(TITLES[i]) + "Tab", place, Tone::Muted, TITLES[i]);
        tab.button.OnClick.Subscribe(panel, [&panel, i] { panel.OpenView(i); });
        wiring.tabs.push_back({tab.button, tab.face});
    }
    wiring.tabs.front().button->Host().AddComponent<SelectButton>();
    // The tabs are collected before this because the strip takes a copy of the wiring. The first
    // click is then imitated by hand: OnClick(0) marks the tab and OpenView(0) leaves just its
    // view active.
    strip.AddComponent<ButtonsComponent>(wiring).OnClick(0);
    panel.OpenView(0);
}

} // namespace

void BuildDebugWidget(GameObject& root)
{
    engine::MakeScreenCanvas(root, overlay::Order::DEBUG_WIDGET);
    GameObject& widget = engine::AddImage(root, "Widget", Place::At(Anchor::Left, {}, {130, 150}),
                                          overlay::ButtonSprite(Tone::Purple)->Path())
                             .Host();
    overlay::AddIcon(widget, "Settings", Place::Centered({66, 66}, {0, 28}));
    engine::AddText(widget, "FrameRate", Place::Centered({110, 40}, {0, -26}), "", overlay::OutlinedStyle(34))
        .Host()
        .AddComponent<FrameRateCounter>();
    widget.AddComponent<DebugWidget>(
        {.debugPanel = engine::Template(DEBUG_PANEL_TEMPLATE), .defaultPosition = {80, 690}});
}

void BuildDebugPanel(GameObject& root)
{
    engine::MakeScreenCanvas(root, overlay::Order::DEBUG_PANEL);
    overlay::AddDim(root);
    // The banner stays in sight below the card.
    GameObject& card = overlay::AddCard(overlay::AddSafeArea(root), Place::Fill({24, 24, 24, 170}));
    engine::AddText(card, "Title", Place::Row(1, -100, 100, 180), "Halvoren SDK", overlay::TitleStyle(72));

    HalvorenDebugPanel::Wiring wiring;
    GameObject& adsView = AddAdsView(card, wiring);
    // Braces evaluate their items from left to right, so the views are also added to the card in
    // the order of the tabs.
    wiring.panels = {adsView, AddConsoleView(card), AddSettingsView(card), AddToolsView(card)};
    auto& panel = root.AddComponent<HalvorenDebugPanel>(wiring);
    AddTabs(card, panel);
    overlay::AddChunkyButton(card, "DebugClose", Place::At(Anchor::TopRight, {-106, -102}, {112, 116}), Tone::Red, "",
                             "Close")
        .button.OnClick.Subscribe(&panel, &HalvorenDebugPanel::ClosePanel);
}

} // namespace sdk
