#pragma once

// The two tutorial steps that dim the screen around one button.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <optional>

namespace engine {
class Button;
class Canvas;
class Image;
class RectTransform;
} // namespace engine

namespace game {

class AdsService;
class CrusherUIUpgradeView;
class IInputService;
class SwapStateButton;

/// A dimmed background with a bouncing label, and a button that is lifted above it.
class TutorialOverlay : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::Image> fadeBackground;
        float fadeOpacity = 0.6f;
        engine::Ref<engine::RectTransform> tutorialLabel;
        engine::Ref<engine::Canvas> buttonCanvas;
    };

    void OverrideUpgradeButtonSortingTo(int order) const;

protected:
    explicit TutorialOverlay(Wiring wiring) : _overlay(std::move(wiring)) {}

    /// The label bounces up for a `direction` of 1, and down for -1.
    void ShowOverlay(float direction);
    void HideOverlay();

private:
    Wiring _overlay;
    std::optional<engine::Vector2> _startPosition; ///< Of the label, while it bounces.
};

/// Points at the first upgrade to buy, when the upgrades popup opens after the first sale.
class UpgradesTutorialLabel final : public TutorialOverlay {
public:
    struct Wiring {
        TutorialOverlay::Wiring overlay;
        engine::Ref<CrusherUIUpgradeView> crusherUpgradeButton;
        std::vector<engine::Ref<engine::GameObject>> upgradeLabels; ///< Hidden meanwhile.
    };
    explicit UpgradesTutorialLabel(Wiring wiring) : TutorialOverlay(wiring.overlay), _wiring(std::move(wiring)) {}

private:
    void OnEnable() override;
    void OnDisable() override;

    void Show();
    void Hide();
    void SetLabelsActive(bool isActive) const;
    void UpgradeButton_OnClick();

    Wiring _wiring;
    engine::Subscriptions _subscriptions;
};

/// The last step: on a later visit to the sell point, leaves the player nothing but the way back to the running mode.
class BackToCoreTutorial final : public TutorialOverlay {
public:
    struct Wiring {
        TutorialOverlay::Wiring overlay;
        engine::Ref<engine::Button> backToCoreButton;
        engine::Ref<SwapStateButton> stateSwapper;
    };
    explicit BackToCoreTutorial(Wiring wiring) : TutorialOverlay(wiring.overlay), _wiring(std::move(wiring)) {}

private:
    void OnEnable() override;
    void OnDisable() override { Hide(); }

    void Show();
    void Hide();
    void SetPlayAllowed(bool isAllowed) const;
    void OnBonesCountChanged_Handler(int visits);
    void BackToCoreButton_OnClick();

    Wiring _wiring;
    engine::Tween _delayedShow;
    engine::Ref<AdsService> _adsService;
    engine::Ref<IInputService> _inputService;
    engine::Subscriptions _subscriptions;
};

} // namespace game
