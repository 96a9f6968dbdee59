#pragma once

#include "engine/core/Event.h"
#include "game/services/screens/UIPanel.h"

namespace engine {
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace game {

class EnterMetaTutorialLabel;
class InputHandler;
class NotificationMarkController;
class SwapStateButton;
class UILevelPrrogressBarView;
class UIShopButton;
class UIUpgradeView;

/// The running mode's menu between levels. A touch anywhere on its touch area starts the level.
class UIMainMenuPanel final : public UIPanel {
public:
    struct Wiring {
        UIPanel::Wiring panel;
        engine::Ref<InputHandler> inputHandler; ///< Goes on steering after the menu is hidden.
        engine::Ref<engine::Text> levelText;
        engine::Ref<UILevelPrrogressBarView> levelStyleProgress;
        engine::Ref<engine::Image> currentStyleIcon;
        engine::Ref<engine::Image> nextStyleIcon;
        engine::Ref<engine::GameObject> bottomPanel;
        engine::Ref<UIUpgradeView> lengthUpgradeView;
        engine::Ref<UIUpgradeView> inComeUpgradeView;
        engine::Ref<UIShopButton> shopButton;
        engine::Ref<engine::RectTransform> tutorialAnchor;
        engine::Ref<engine::RectTransform> firstLevelTutorialPoint;
        engine::Ref<engine::RectTransform> originalTutorialPoint;
        engine::Ref<SwapStateButton> switchModeButton;
        engine::Ref<NotificationMarkController> notificationMark;
        engine::Ref<EnterMetaTutorialLabel> enterMetaTutorialLabel;
    };
    explicit UIMainMenuPanel(Wiring wiring) : UIPanel(wiring.panel), _wiring(wiring) {}

    void Dispose() override { OnHide(); }
    void G_StartLevel();
    /// When neither upgrade is affordable, each call moves the rewarded offer to the other one.
    void RefreshUpgradesLogic();

private:
    void OnShow() override;
    void OnHide() override;
    void OnCurrencyChanged_Handler();
    void RefreshArenaEntry(int levelIndex);

    Wiring _wiring;
    int _turn = 0;
    engine::Subscriptions _subscriptions;
};

} // namespace game
