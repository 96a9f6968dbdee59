/*
 * Animates a popup's entrance and delays its declining button. The tweens are linked to the
 * popup's root and die when it is disabled, so a hidden popup is not animated further.
 */
#include "game/ui/popups/PopupEntrance.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasTween.h"
#include "engine/canvas/Image.h"
#include "game/config/AdsConfig.h"
#include "game/ui/screens/AdPrompts.h"

namespace game {

using engine::CanvasTween;
using engine::Ease;
using engine::Link;

void PopupEntrance::Play(engine::GameObject& root) const
{
    constexpr float DURATION = 0.3f;
    // Measured on the root canvas: at a height of 1920 the root starts at -1920 and rises to 0.
    const float screenHeight = fadeBackground->RootCanvas()->GetRectTransform().Size().y;
    CanvasTween::AnchoredMove(engine::RectTransform::Of(root), engine::Axis::Y, 0, DURATION)
        .From(-screenHeight)
        .SetEase(Ease::OutSine)
        .SetLink(root, Link::KillOnDisable);

    fadeBackground->Host().SetActive(true);
    CanvasTween::Fade(*fadeBackground, fadeOpacity, DURATION)
        .From(0.0f)
        .SetEase(Ease::InSine)
        .SetLink(root, Link::KillOnDisable);
}

void PopupEntrance::HideBackground() const
{
    // Disabling the root does not reach the background, so it has to be switched off by itself.
    fadeBackground->Host().SetActive(false);
}

void PopupEntrance::RevealLater(engine::GameObject& button, engine::GameObject& root)
{
    // If the root is disabled before the time is up, the button stays inactive until another
    // RevealLater brings it back.
    button.SetActive(false);
    engine::Tween::DelayedCall(button, GetAdsConfig().PopupNoThanks, [&button] {
        button.SetActive(true);
    }).SetLink(root, Link::KillOnDisable);
}

} // namespace game
