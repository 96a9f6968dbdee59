/*
 * Runs the floating widget and the actions of the panel that it opens. The widget tells a tap from
 * a drag by a flag that pointer down clears and a drag sets, and it stores its place when the drag
 * ends. The panel, on its start, gives the availability labels their checks and begins to follow
 * the auto-update switch.
 */
#include "sdk/debug/HalvorenDebugPanel.h"

#include "engine/scene/Loop.h"
#include "engine/storage/Preferences.h"
#include "sdk/advertising/HalvorenAdvertising.h"
#include "sdk/core/AppUtility.h"
#include "sdk/core/Halvoren.h"
#include "sdk/debug/DebugControls.h"

namespace sdk {

using engine::Preferences;
using engine::RectTransform;
using engine::Vector2;

void DebugWidget::OnEnable()
{
    Host().SetAsFirstSibling();
    const Vector2 stored(Preferences::GetFloat(POSITION_X), Preferences::GetFloat(POSITION_Y));
    // OnEndDrag writes both keys together, so X alone tells whether a place is stored.
    RectTransform::Of(Host()).SetAnchoredPosition(Preferences::HasKey(POSITION_X) ? stored : _wiring.defaultPosition);
}

void DebugWidget::OnPointerUp(const engine::PointerEventData&)
{
    if (!_isDrag)
        _wiring.debugPanel.Instantiate().KeepAcrossScenes();
}

void DebugWidget::OnDrag(const engine::PointerEventData& eventData)
{
    Host().SetPosition({eventData.position, 0});
    _isDrag = true;
}

void DebugWidget::OnLateUpdate()
{
    // A mouse can leave the picture and a window can shrink, but the widget must stay within reach.
    const Vector2 position = Host().Position();
    const engine::Rect safe = engine::Screen::SafeArea();
    const Vector2 margin = RectTransform::Of(Host()).WorldRect().Size() / 2.0f;
    // With a safe area from 0 to 1080 and a widget 130 wide, the margin is 65 and x is held
    // between 65 and 1015.
    if (const Vector2 inside = glm::min(glm::max(position, safe.Min() + margin), safe.Max() - margin);
        inside != position)
        Host().SetPosition({inside, 0});
}

void DebugWidget::OnEndDrag(const engine::PointerEventData&)
{
    const Vector2 position = RectTransform::Of(Host()).AnchoredPosition();
    Preferences::SetFloat(POSITION_X, position.x);
    Preferences::SetFloat(POSITION_Y, position.y);
}

std::string HalvorenDebugPanel::Placement()
{
    // Without a stored level this gives "debug_panel_1".
    return "debug_panel_" + std::to_string(Preferences::GetInt("Halvoren.Level", 1));
}

void HalvorenDebugPanel::ShowInterstitial()
{
    HalvorenAdvertising::ShowInterstitialVideo(Placement());
}

void HalvorenDebugPanel::ShowRewarded()
{
    HalvorenAdvertising::ShowRewardVideo(Placement());
}

void HalvorenDebugPanel::DisplayBanner()
{
    HalvorenAdvertising::DisplayBanner(Placement());
}

void HalvorenDebugPanel::HiddeBanner()
{
    HalvorenAdvertising::HideBanner();
}

void HalvorenDebugPanel::IronSourceValidation()
{
    HalvorenAdvertising::ValidateIntegration();
}

void HalvorenDebugPanel::ResetSaves()
{
    // This also forgets the widget's place. The save comes before the quit so that the deletion is
    // written out.
    Preferences::DeleteAll();
    Preferences::Save();
    engine::Application::RequestQuit();
}

void HalvorenDebugPanel::ForceException()
{
    Resolve<AppUtility>()->ForceCrash("HalvorenSDK Test Crash");
}

void HalvorenDebugPanel::OpenView(std::size_t index)
{
    for (std::size_t i = 0; i < _wiring.panels.size(); ++i)
        _wiring.panels[i]->SetActive(i == index);
}

void HalvorenDebugPanel::ToggleAdsStatusAutoUpdate(bool value)
{
    // The exchange stores the new value and yields the old one, so an unchanged value stops here.
    if (std::exchange(_autoUpdateAdsStatus, value) == value)
        return;
    for (const AvailabilityLabelByAdType& entry : _wiring.availabilityLabelsByType)
        entry.label->SetAutoUpdatingEnabled(value);
}

void HalvorenDebugPanel::OnStart()
{
    // Set before subscribing, so that this first value is not taken for a change.
    _wiring.adsStatusAutoUpdateToggle->SetOn(_autoUpdateAdsStatus);
    _wiring.adsStatusAutoUpdateToggle->OnIsEnabledChanged.Subscribe(this,
                                                                    &HalvorenDebugPanel::ToggleAdsStatusAutoUpdate);
    // The check builds its placement whenever it runs, so it follows a change of the stored level.
    for (const AvailabilityLabelByAdType& entry : _wiring.availabilityLabelsByType)
        entry.label->Initialize(
            [adType = entry.adType] { return HalvorenAdvertising::IsAdAvailable(adType, Placement()); },
            _autoUpdateAdsStatus);
}

} // namespace sdk
