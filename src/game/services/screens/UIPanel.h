#pragma once

#include "engine/core/Enum.h"
#include "game/services/screens/UIShownRoot.h"

namespace game {

ENGINE_ENUM(UIPanelType, UNKNOWN, MAIN_MENU_PANEL, STAGE_FAILED_PANEL, STAGE_COMPLETE_PANEL, LEVEL_COMPLETE_PANEL,
            LEVEL_FAILED_PANEL, GIFT_PANEL, GAMEPLAY_PANEL, HATS_PROMO, TUTORIAL, INTERSTITIAL, LOAD_META_LEVEL,
            APP_OPEN);

/// Base of the full-screen states of both modes, which the ScreenService shows one at a time.
class UIPanel : public UIShownRoot {
public:
    struct Wiring {
        UIPanelType panelType = UIPanelType::UNKNOWN;
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::Canvas> panelCanvas; ///< Optional; enabled and disabled with the root.
    };

    UIPanelType PanelType() const { return _panelType; }
    engine::Canvas* PanelCanvas() const { return RootCanvas(); }

    virtual void Dispose() {}

protected:
    explicit UIPanel(const Wiring& wiring);

    void OnDestroy() override { Hide(); }

private:
    UIPanelType _panelType;
};

} // namespace game
