#pragma once

#include "game/run/obstacles/AnimationControllerBase.h"

#include <array>

namespace game {

/// Moves an object back and forth between two points.
class ObstacleMoveController : public AnimationControllerBase {
public:
    struct Wiring {
        engine::Ref<engine::GameObject> gameObjectToMove;
        std::array<engine::Vector3, 2> pointsToMove; ///< Local positions.
        bool shouldUseCustomEase = false;
        std::vector<engine::Curve> customEases;
        std::vector<engine::Ease> eases{engine::Ease::InOutSine};
        bool shouldUseDifferentEasesForTween = false; ///< The way back takes the second ease.
        float moveDuration = 1;
        float startDelay = 0; ///< The rest at the first point.
        float endDelay = 0;   ///< The rest at the second.
        float animationStartDelay = 0;
    };
    explicit ObstacleMoveController(Wiring wiring)
        : AnimationControllerBase(wiring.animationStartDelay), _wiring(std::move(wiring))
    {}

    const std::array<engine::Vector3, 2>& Points() const { return _wiring.pointsToMove; }

private:
    void BuildLoop(engine::Sequence loop) const override;
    engine::Tween Leg(std::size_t index) const;

    Wiring _wiring;
};

} // namespace game
