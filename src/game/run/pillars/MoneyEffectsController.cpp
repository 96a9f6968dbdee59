/*
 * Plays a coin label once and then removes it. OnCreate sets the text, records the scale and
 * scatters the label, and OnEnable runs the animation towards that scale, so the recording has to
 * come first: the tween starts from zero.
 */
#include "game/run/pillars/MoneyEffectsController.h"

#include "engine/canvas/CanvasTween.h"
#include "engine/canvas/Text.h"
#include "engine/math/Random.h"
#include "game/config/GameConfig.h"
#include "game/hub/ServicesHubBase.h"
#include "game/services/ResourcesService.h"

namespace game {

using engine::CanvasTween;
using engine::Vector2;

namespace {
/// How far labels are scattered, so that those of one row do not hide each other.
constexpr Vector2 MAX_SCATTER{0.2f, 0.1f};
} // namespace

void MoneyEffectsController::OnCreate()
{
    const int coins = Service<ResourcesService>().GetGameConfig().SecondFinishConfig.CoinsCountForDestroyedPillar;
    _wiring.moneyText->SetText("+" + std::to_string(coins));
    _startScale = Host().LocalScale();
    // Clamped per axis, so a random point of (0.5, -0.7) becomes (0.2, -0.1). The offset is then
    // turned into the label's own directions, which keeps the scatter in its plane.
    const Vector2 scatter = glm::clamp(engine::Random().InsideUnitCircle(), -MAX_SCATTER, MAX_SCATTER);
    Host().SetPosition(Host().Position() + Host().TransformDirection({scatter, 0}));
}

void MoneyEffectsController::OnEnable()
{
    engine::GameObject& root = _wiring.uiRoot->Host();
    const Vector2 from(root.LocalPosition() - _wiring.fromOffset);
    const Vector2 to(root.LocalPosition() + _wiring.toOffset);
    // The scaling is joined to the move and the fade waits for both: with the default durations,
    // 0.5 seconds of moving and 0.2 of fading.
    engine::Sequence(this)
        .Append(
            CanvasTween::AnchoredMove(*_wiring.uiRoot, to, _wiring.moveDuration).From(from).SetEase(_wiring.moveEase))
        .Join(engine::Tween::Scale(root, _startScale, _wiring.scaleDuration)
                  .From(engine::Vec::Zero)
                  .SetEase(_wiring.scaleEase))
        .Append(CanvasTween::Fade(*_wiring.canvasGroup, 0, _wiring.fadeDuration))
        .OnComplete(this, [this] { Host().Destroy(); })
        .SetLink(Host(), engine::Link::KillOnDisable);
}

} // namespace game
