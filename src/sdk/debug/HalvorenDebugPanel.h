#pragma once

// The debug panel, and the widget that opens it.

#include "engine/canvas/EventSystem.h"
#include "engine/scene/Template.h"
#include "sdk/advertising/AdType.h"

namespace sdk {

class AvailabilityLabel;
class ToggleButton;

/// A tap opens the panel; a drag moves the widget, and its place is remembered.
class DebugWidget final : public engine::Component,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler,
                          public engine::IDragHandler {
public:
    static constexpr std::string_view POSITION_X = "Halvoren.DebugWidgetPositionX";
    static constexpr std::string_view POSITION_Y = "Halvoren.DebugWidgetPositionY";

    struct Wiring {
        engine::Template debugPanel;
        engine::Vector2 defaultPosition;
    };
    explicit DebugWidget(Wiring wiring) : _wiring(std::move(wiring)) {}

private:
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnPointerDown(const engine::PointerEventData&) override { _isDrag = false; }
    void OnPointerUp(const engine::PointerEventData& eventData) override;
    void OnDrag(const engine::PointerEventData& eventData) override;
    void OnEndDrag(const engine::PointerEventData& eventData) override;

    Wiring _wiring;
    bool _isDrag = false;
};

/// What the panel's buttons do.
class HalvorenDebugPanel final : public engine::Component {
public:
    struct AvailabilityLabelByAdType {
        AdType adType = AdType::None;
        engine::Ref<AvailabilityLabel> label;
    };
    struct Wiring {
        std::vector<engine::Ref<engine::GameObject>> panels; ///< One view for each tab.
        std::vector<AvailabilityLabelByAdType> availabilityLabelsByType;
        engine::Ref<ToggleButton> adsStatusAutoUpdateToggle;
    };
    explicit HalvorenDebugPanel(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// "debug_panel_" and the stored level.
    static std::string Placement();

    static void ShowInterstitial();
    static void ShowRewarded();
    static void DisplayBanner();
    static void HiddeBanner();
    static void IronSourceValidation();
    /// Deletes every preference and quits.
    static void ResetSaves();
    static void ForceException();

    void OpenView(std::size_t index);
    void ClosePanel() { Host().Destroy(); }
    void ToggleAdsStatusAutoUpdate(bool value);

private:
    void OnStart() override;

    /// Static, so that a reopened panel keeps the choice.
    static inline bool _autoUpdateAdsStatus = true;
    Wiring _wiring;
};

} // namespace sdk
