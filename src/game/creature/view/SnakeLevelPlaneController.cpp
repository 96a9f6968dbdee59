/*
 * Moves, scales and relabels a creature's level plate in answer to outside calls. The width
 * multiplier drives height and size through two separate tweens, while the level drives the text,
 * either at once or through a counting routine. A new request replaces the running one of its
 * kind.
 */
#include "game/creature/view/SnakeLevelPlaneController.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/core/Time.h"
#include "game/common/MathHelper.h"
#include "game/hub/ICoroutineRunnerService.h"
#include "game/hub/ServicesHubBase.h"

namespace game {

using engine::Tween;

namespace {

constexpr float VANISH_SECONDS = 0.3f;

} // namespace

void SnakeLevelPlaneController::OnDestroy()
{
    // The routine runs on the hub's runner, not on this component, so unless stopped it could
    // resume after the plate is gone.
    _levelCoroutine.Stop();
    _offsetTween.Kill();
    _scaleTween.Kill();
}

void SnakeLevelPlaneController::RefreshSnakePlaneOffset(float multiplier)
{
    const float height =
        MathHelper::Remap(_wiring.minMultiplier, _wiring.maxMultiplier, _wiring.minY, _wiring.maxY, multiplier);
    _offsetTween.Kill();
    _offsetTween = Tween::LocalMove(Host(), engine::Axis::Y, height, _wiring.moveDuration);
}

void SnakeLevelPlaneController::RefreshSnakePlaneScale(float multiplier)
{
    // Captured once, because measuring growth from the live scale would compound it with each
    // call.
    if (!_defaultScale)
        _defaultScale = Host().LocalScale();
    // With the default range of 1 to 4, a multiplier of 2.5 gives 0.5 and so one and a half times
    // the default scale.
    const float growth = engine::InverseLerp(_wiring.minMultiplier, _wiring.maxMultiplier, multiplier);
    ScaleTo(*_defaultScale * (1 + growth), _wiring.moveDuration);
}

void SnakeLevelPlaneController::ScaleTo(engine::Vector3 scale, float seconds)
{
    // Growing and vanishing share this tween, so the later request wins.
    _scaleTween.Kill();
    _scaleTween = Tween::Scale(Host(), scale, seconds);
}

void SnakeLevelPlaneController::RefreshSnakeLevel(PlateChange change, int snakeLevel)
{
    _levelCoroutine.Stop();
    if (snakeLevel <= 0)
        ScaleTo(engine::Vec::Zero, VANISH_SECONDS);
    else if (change == PlateChange::CountUp)
        _levelCoroutine = Service<ICoroutineRunnerService>().StartCoroutine(CountUp(snakeLevel));
    else
        RefreshText(snakeLevel);
}

engine::Routine SnakeLevelPlaneController::CountUp(int requiredLevel)
{
    float progress = 0;
    for (int shown = 0; shown != requiredLevel;) {
        // Progress is a fraction of the way, so at the default speed of 2 a count takes about half
        // a second at most, whatever the gap.
        progress += _wiring.animationSpeed * engine::Time::DeltaTime();
        shown = engine::ToInt(engine::Lerp(float(_currentLevel), float(requiredLevel), progress));
        RefreshText(shown);
        co_await engine::EndOfFrame();
    }
    _currentLevel = requiredLevel;
}

void SnakeLevelPlaneController::RefreshText(int level)
{
    _wiring.levelText->SetText(std::to_string(level));
}

void SnakeLevelPlaneController::RefreshColor(engine::Color color)
{
    _wiring.background->SetColor(color);
}

} // namespace game
