#pragma once

// The debug screen's view of the settings: a card of rows for each module and vendor.

#include "engine/canvas/CanvasBuilder.h"
#include "engine/scene/Template.h"

namespace sdk {

/// Shows one of two views.
struct BoolData {
    engine::Ref<engine::GameObject> activeElement;
    engine::Ref<engine::GameObject> inActiveElement;

    void Initialize(bool value) const;
    bool IsActive() const { return activeElement->IsActiveSelf(); }
};

/// Base of the cards. Each fills itself with rows when it is created.
class AbstractDebugSettingsPanel : public engine::Component {
public:
    /// Makes `root` an empty card, which grows with its rows.
    static void BuildCard(engine::GameObject& root, std::string title);

protected:
    virtual void Initialize() = 0;

    void AddHeading(std::string text);
    engine::Text& AddValue(std::string label, std::string_view value);
    BoolData AddSwitch(std::string label, bool value);
    /// Tells only whether the key is set: it is never shown.
    void AddKey(std::string label, std::string_view key)
    {
        AddValue(std::move(label), key.empty() ? "missing" : "set");
    }

private:
    void OnCreate() final { Initialize(); }
    engine::GameObject& AddRow(std::string label);
};

/// Creates its cards anew each time that it is shown.
class SettingsDebugInfo final : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::GameObject> spawnTransform;
        std::vector<engine::Template> debugSettingsPanels;
    };
    explicit SettingsDebugInfo(Wiring wiring) : _wiring(std::move(wiring)) {}

private:
    void OnEnable() override;
    void OnDisable() override;

    Wiring _wiring;
    std::vector<engine::Ref<engine::GameObject>> _createdSettingsPanel;
};

/// The cards of every module and vendor.
std::vector<engine::Template> SettingsPanelTemplates();

} // namespace sdk
