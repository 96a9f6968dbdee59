/*
 * Gives a dialog the kind by which the ScreenService finds it; showing and hiding come from
 * UIShownRoot.
 */
#pragma once

#include "engine/core/Enum.h"
#include "game/services/screens/UIShownRoot.h"

namespace game {

ENGINE_ENUM(UIPopupType, UNKNOWN, HATS_PROMO, CRUSHER_UPGRADES, NEXT_LEVEL, MEN_REGENERATED, WON_HAT_REWARD,
            WON_SKIN_REWARD, DOUBLE_CURRENCY, SETTINGS, RATE_US);

/// Base of the dialogs over a panel.
class UIPopup : public UIShownRoot {
public:
    struct Wiring {
        UIPopupType popupType = UIPopupType::UNKNOWN;
        engine::Ref<engine::GameObject> root;
    };

    UIPopupType PopupType() const { return _popupType; }

protected:
    explicit UIPopup(const Wiring& wiring);

    // Runs OnHide even if the popup was hidden before, and does not tell the ScreenService, which
    // may still hold it as current.
    void OnDisable() override { Hide(); }

private:
    UIPopupType _popupType;
};

} // namespace game
