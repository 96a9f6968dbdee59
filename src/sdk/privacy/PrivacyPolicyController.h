#pragma once

// The privacy window. It is laid out in points, and has one variant for narrow screens and one for wide ones.

#include "engine/canvas/Sprite.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class CanvasScaler;
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace sdk {

class IPrivacyPolicyService;
struct PrivacyPolicyTexts;

/// One variant of the window.
class PrivacyWindowView final : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::Button> acceptButton;
        engine::Ref<engine::Button> privacyLinkButton;
        engine::Ref<engine::Button> termsLinkButton;
        engine::Ref<engine::RectTransform> popupRect;
        engine::Ref<engine::Text> headerText;
        engine::Ref<engine::Text> descriptionText;
        engine::Ref<engine::Text> privacyLinkText;
        engine::Ref<engine::Text> termsLinkText;
        engine::Ref<engine::Text> acceptButtonText;
        engine::Ref<engine::Image> iconSource;
        float widthRelativeToScreen = 1;
        float heightRelativeToScreen = 1;
        int maxWidth = 0;  ///< Points; 0 or less for no limit.
        int maxHeight = 0; ///< The same.
    };
    explicit PrivacyWindowView(Wiring wiring) : _wiring(wiring) {}

    engine::Event<>& OnAcceptClicked() const;
    engine::Event<>& OnPrivacyLinkClicked() const;
    engine::Event<>& OnTermsLinkClicked() const;

    void SetTexts(const PrivacyPolicyTexts& texts, std::string_view description);
    void SetAppIcon(const engine::SpritePtr& icon);
    void UpdateViewSize();

private:
    Wiring _wiring;
};

/// The window's root: fills in the texts, keeps inside the safe area and takes the player's acceptance.
class PrivacyPolicyController final : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::RectTransform> safeAreaRect;
        engine::Ref<engine::CanvasScaler> canvasScaler;
        engine::Ref<PrivacyWindowView> portraitWindow;
        engine::Ref<PrivacyWindowView> landscapeWindow;
        engine::SpritePtr defaultIcon;
        int landscapeStartWidth = 481; ///< Points.
    };
    explicit PrivacyPolicyController(Wiring wiring) : _wiring(std::move(wiring)) {}

private:
    void OnCreate() override;
    void OnStart() override { UpdateView(); }

    const std::string& ChooseDescription(const PrivacyPolicyTexts& texts) const;
    void UpdateView();
    void FitSafeArea();
    void Activate(PrivacyWindowView& window);
    void OnAcceptClicked_Handler();

    Wiring _wiring;
    IPrivacyPolicyService* _privacyPolicyService = nullptr;
    engine::Ref<PrivacyWindowView> _currentActiveWindow;
    engine::Subscriptions _subscriptions;
};

} // namespace sdk
