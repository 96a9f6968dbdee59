/*
 * Gives the settings cards their common look and creates them while their view is shown. BuildCard
 * turns an object into an empty card with a title, and the protected helpers then append rows to
 * the object that the panel component sits on. SettingsDebugInfo instantiates its templates when
 * enabled and destroys the cards when disabled, so a reopened view reads the settings afresh.
 */
#include "sdk/debug/SettingsDebugInfo.h"

#include "vendors/screens/Overlay.h"

namespace sdk {

namespace overlay = vendors::overlay;
using engine::Anchor;
using engine::GameObject;
using engine::Place;

namespace {

constexpr float ROW_HEIGHT = 68;
/// The share of a row that its label takes.
constexpr float LABEL_SHARE = 0.46f;

engine::TextStyle RowStyle(engine::Vector2 alignment)
{
    return {.size = 38, .color = overlay::INK, .alignment = alignment};
}

void AddHeadingTo(GameObject& card, std::string text, float size)
{
    engine::TextStyle style = overlay::TitleStyle(size);
    style.alignment = Anchor::Left;
    engine::AddText(card, "Heading", Place::Row(1, 0, ROW_HEIGHT), std::move(text), style);
}

} // namespace

// One of the two is active at a time, which lets IsActive look at the first alone.
void BoolData::Initialize(bool value) const
{
    activeElement->SetActive(value);
    inActiveElement->SetActive(!value);
}

void AbstractDebugSettingsPanel::BuildCard(GameObject& root, std::string title)
{
    root.AddComponent<engine::RectTransform>(Place::Row(1, 0, ROW_HEIGHT));
    root.AddComponent<engine::Image>(engine::Sprite::Load("Sprites/Ui/Tile")).SetColor(overlay::SAND);
    // The ROW_HEIGHT given above is just a starting height: the column fits itself to its rows.
    root.AddComponent<engine::ColumnLayout>(
        {.padding = {36, 24, 36, 40}, .stretchesChildren = true, .fitsContent = true});
    AddHeadingTo(root, std::move(title), 48);
}

void AbstractDebugSettingsPanel::AddHeading(std::string text)
{
    AddHeadingTo(Host(), std::move(text), 38);
}

GameObject& AbstractDebugSettingsPanel::AddRow(std::string label)
{
    GameObject& row = engine::AddRect(Host(), label, Place::Row(1, 0, ROW_HEIGHT)).Host();
    // The label ends at 0.46 of the row's width, where the text of AddValue begins.
    engine::AddText(row, "Label", {.anchorMax = {LABEL_SHARE, 1}}, std::move(label), RowStyle(Anchor::Left));
    return row;
}

engine::Text& AbstractDebugSettingsPanel::AddValue(std::string label, std::string_view value)
{
    return engine::AddText(AddRow(std::move(label)), "Value", {.anchorMin = {LABEL_SHARE, 0}}, std::string(value),
                           RowStyle(Anchor::Right));
}

BoolData AbstractDebugSettingsPanel::AddSwitch(std::string label, bool value)
{
    GameObject& row = AddRow(std::move(label));
    const Place place = Place::At(Anchor::Right, {-28, 0}, {56, 56});
    const BoolData indicator{overlay::AddIcon(row, "Check", place).Host(),
                             overlay::AddIcon(row, "Close", place).Host()};
    indicator.activeElement->SetName("On");
    indicator.inActiveElement->SetName("Off");
    indicator.Initialize(value);
    return indicator;
}

void SettingsDebugInfo::OnEnable()
{
    for (const engine::Template& panel : _wiring.debugSettingsPanels)
        if (panel)
            _createdSettingsPanel.emplace_back(panel.Instantiate(_wiring.spawnTransform));
}

void SettingsDebugInfo::OnDisable()
{
    // The list is emptied before the cards are destroyed, so the next OnEnable starts from none. A
    // null entry is skipped.
    for (GameObject* panel : std::exchange(_createdSettingsPanel, {}))
        if (panel)
            panel->Destroy();
}

} // namespace sdk
