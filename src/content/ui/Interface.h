#pragma once

// The screens of a mode's scene, and the pieces that both modes have.

#include "engine/scene/GameObject.h"

namespace engine {
class Image;
}

namespace content {

/// Sorting orders of the screen canvases. The interface itself is at 0, where hierarchy order decides.
struct UiOrder {
    static constexpr int FLYING_CURRENCY = 10;
    static constexpr int AD_WARNING = 20;
    static constexpr int LOADING = 100;
    static constexpr int AD_LOADING = 200;
};

/// The templates that are made on demand: the screens of Configs/ScreensConfig and the touch area.
void RegisterInterface();

/// The whole interface of the running mode. Returns the UI root.
engine::GameObject& AddGameInterface(engine::GameObject& scene);

/// Both are built inactive.
struct LoadingCanvases {
    engine::GameObject& plain;
    engine::GameObject& staged; ///< Holds the UILoadMetaPanel.
};
LoadingCanvases AddLoadingCanvases(engine::GameObject& scene);

// The pieces, from back to front. A mode's own panels go before the counters, and its popups after them.

/// An empty screen canvas, with the banner's placeholder.
engine::GameObject& AddUiRoot(engine::GameObject& scene);
void AddFailedPanel(engine::GameObject& uiRoot);
/// The interstitial warning and the resume interstitial.
void AddAdPanels(engine::GameObject& uiRoot);
/// The coin and arena-coin counters, side by side at the top right.
void AddCounters(engine::GameObject& uiRoot);
/// The controller that flies coins to the counters.
void AddCurrencyFlights(engine::GameObject& uiRoot);

/// At the top left of a panel's safe area.
engine::GameObject& AddSettingsButton(engine::GameObject& safeArea);
/// The full-screen picture of the loading screens, with a caption; returns its filled progress bar.
engine::Image& AddLoadingPicture(engine::GameObject& parent, std::string caption);

} // namespace content
