/*
 * Dims the background and sways a label sideways until it is hidden. Both tweens are linked to the
 * label's object, so Hide ends them by switching that object off.
 */
#include "game/ui/widgets/EnterMetaTutorialLabel.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasTween.h"
#include "engine/canvas/Image.h"

namespace game {

using engine::CanvasTween;
using engine::Ease;

void EnterMetaTutorialLabel::Show()
{
    engine::Image& background = *_wiring.fadeBackground;
    engine::RectTransform& label = *_wiring.tutorialLabel;
    background.Host().SetActive(true);
    label.Host().SetActive(true);

    CanvasTween::Fade(background, _wiring.fadeOpacity, 0.3f)
        .From(0.0f)
        .SetEase(Ease::InSine)
        .SetLink(label.Host(), engine::Link::KillOnDisable);

    const float screenWidth = background.RootCanvas()->GetRectTransform().Size().x;
    // Moves a tenth of the canvas width: 108 units on a width of 1080, half a second each way,
    // without end.
    CanvasTween::AnchoredMove(label, engine::Axis::X, label.AnchoredPosition().x + screenWidth / 10, 0.5f)
        .SetEase(Ease::InOutSine)
        .SetLoops(engine::Tween::ENDLESS, engine::LoopType::Yoyo)
        .SetLink(label.Host(), engine::Link::KillOnDisable);
}

void EnterMetaTutorialLabel::Hide()
{
    _wiring.tutorialLabel->Host().SetActive(false);
    _wiring.fadeBackground->Host().SetActive(false);
}

} // namespace game
