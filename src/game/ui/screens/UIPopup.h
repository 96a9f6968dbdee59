#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

namespace game {

ENGINE_ENUM(UIPopupType, UNKNOWN, HATS_PROMO, CRUSHER_UPGRADES, NEXT_LEVEL, MEN_REGENERATED, WON_HAT_REWARD,
            WON_SKIN_REWARD, DOUBLE_CURRENCY, SETTINGS, RATE_US);

/// Base of the dialogs over a panel. The component's own object stays active; what is shown and hidden is the root, a
/// child of it.
class UIPopup : public engine::Component {
public:
    struct Wiring {
        UIPopupType popupType = UIPopupType::UNKNOWN;
        engine::Ref<engine::GameObject> root;
    };

    UIPopupType PopupType() const { return _popup.popupType; }
    engine::GameObject& Root() const { return *_popup.root; }
    bool IsVisible() const { return _isVisible; }

    void SetActive(bool isActive);
    void Show();
    void Hide();
    /// Hides without OnHide.
    void ForceHide() { SetActive(false); }

    /// Called once by the ScreenService; hides the popup.
    virtual void Init() { SetActive(false); }
    virtual void UpdateView() {}

protected:
    explicit UIPopup(Wiring wiring) : _popup(wiring) {}

    void OnDisable() override { Hide(); }
    virtual void OnShow() {}
    /// May run twice in a row, without an OnShow before it, and while the scene is torn down.
    virtual void OnHide() {}

private:
    Wiring _popup;
    bool _isVisible = false;
};

} // namespace game
