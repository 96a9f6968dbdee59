/*
 * Animates a toggle's handle and background between an off look, read from the scene, and a wired
 * on look.
 */
#include "game/ui/widgets/SwitchToggle.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasTween.h"
#include "engine/canvas/Image.h"
#include "game/player/GameSettingsManager.h"

namespace game {

using engine::CanvasTween;

void SwitchToggle::OnCreate()
{
    _background = _wiring.handle->Host().Parent()->RequireComponent<engine::Image>();
    // Position and colours are recorded before any tween runs, as they define the off look. An off
    // position of (-30, 0) gives (30, 0) for on.
    _handlePosition = _wiring.handle->GetRectTransform().AnchoredPosition();
    _backgroundDefaultColor = _background->GetColor();
    _handleDefaultColor = _wiring.handle->GetColor();

    // Without a notice, which the vibration button would take for a tap.
    auto& toggle = Host().RequireComponent<engine::Toggle>();
    toggle.SetOnWithoutNotify(GameSettingsManager::IsVibroEnabled());
    toggle.OnValueChanged.Subscribe(this, &SwitchToggle::OnSwitch_Handler);
    // The value was set silently, so the on look has to be applied by hand. Off needs nothing,
    // being the look already in place.
    if (toggle.IsOn())
        OnSwitch_Handler(true);
}

void SwitchToggle::OnSwitch_Handler(bool isOn)
{
    engine::Image& handle = *_wiring.handle;
    CanvasTween::AnchoredMove(handle.GetRectTransform(), isOn ? -_handlePosition : _handlePosition, 0.4f)
        .SetEase(engine::Ease::InOutBack);
    CanvasTween::Tint(*_background, isOn ? _wiring.backgroundActiveColor : _backgroundDefaultColor, 0.6f);
    CanvasTween::Tint(handle, isOn ? _wiring.handleActiveColor : _handleDefaultColor, 0.4f);
}

} // namespace game
