#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

namespace engine {
class Canvas;
}

namespace game {

ENGINE_ENUM(UIPanelType, UNKNOWN, MAIN_MENU_PANEL, STAGE_FAILED_PANEL, STAGE_COMPLETE_PANEL, LEVEL_COMPLETE_PANEL,
            LEVEL_FAILED_PANEL, GIFT_PANEL, GAMEPLAY_PANEL, HATS_PROMO, TUTORIAL, INTERSTITIAL, LOAD_META_LEVEL,
            APP_OPEN);

/// Base of the full-screen states of both modes, which the ScreenService shows one at a time. The component's own
/// object stays active; what is shown and hidden is the root, a child of it.
class UIPanel : public engine::Component {
public:
    struct Wiring {
        UIPanelType panelType = UIPanelType::UNKNOWN;
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::Canvas> panelCanvas; ///< Optional.
    };

    UIPanelType PanelType() const { return _panel.panelType; }
    engine::GameObject& Root() const { return *_panel.root; }
    engine::Canvas* PanelCanvas() const { return _panel.panelCanvas; }
    bool IsVisible() const { return _isVisible; }

    void SetActive(bool isActive);
    void Show();
    void Hide();
    /// Hides without OnHide.
    void ForceHide() { SetActive(false); }

    /// Called once by the ScreenService; hides the panel.
    virtual void Init() { SetActive(false); }
    virtual void UpdateView() {}
    virtual void Dispose() {}

protected:
    explicit UIPanel(Wiring wiring) : _panel(wiring) {}

    virtual void OnShow() {}
    /// May run twice in a row, without an OnShow before it, and while the scene is torn down.
    virtual void OnHide() {}
    void OnDestroy() override { Hide(); }

private:
    Wiring _panel;
    bool _isVisible = false;
};

} // namespace game
