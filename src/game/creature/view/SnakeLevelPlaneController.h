#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <optional>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

/// How the plate shows a new level: counting up to it, or at once.
enum class PlateChange { CountUp, AtOnce };

/// The plate that floats over a creature and shows its level. It rises and grows with the creature's width.
class SnakeLevelPlaneController : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::Text> levelText;
        engine::Ref<engine::Image> background;
        float animationSpeed = 2; ///< Of the count-up, in fractions of the way a second.
        float minY = 0.65f;       ///< The height at `minMultiplier`, where the plate has its own size.
        float maxY = 1.8f;        ///< The height at `maxMultiplier`, where it has twice that.
        float minMultiplier = 1;
        float maxMultiplier = 4;
        float moveDuration = 0.3f;
    };
    explicit SnakeLevelPlaneController(Wiring wiring) : _wiring(std::move(wiring)) {}

    void RefreshSnakePlaneOffset(float multiplier);
    void RefreshSnakePlaneScale(float multiplier);
    /// At level 0 the plate shrinks away.
    void RefreshSnakeLevel(PlateChange change, int snakeLevel);
    void RefreshText(int level);
    void RefreshColor(engine::Color color);

private:
    void OnDestroy() override;
    void ScaleTo(engine::Vector3 scale, float seconds);
    engine::Routine CountUp(int requiredLevel);

    Wiring _wiring;
    int _currentLevel = 0;
    engine::RoutineHandle _levelCoroutine;
    engine::Tween _offsetTween;
    engine::Tween _scaleTween;
    std::optional<engine::Vector3> _defaultScale;
};

} // namespace game
