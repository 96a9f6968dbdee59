#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace game {

/// The floating mark at the row where the previous pillars run stopped.
class HighScoreMarkController : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::GameObject> rootToAnimate; ///< Its local height stands for a world height.
        float idleDuration = 1;
        float idleOffsetY = 1;
        engine::Ease idleEase = engine::Ease::InOutSine;
        float showOffset = 3; ///< How far below its place the mark hides.
        float showDuration = 0.5f;
        engine::Ease showEase = engine::Ease::OutBack;
    };
    explicit HighScoreMarkController(Wiring wiring) : _wiring(wiring) {}

    /// Sinks, and rises again at the z of a world position.
    void MoveToAnotherSegment(engine::Vector3 position);

private:
    void OnCreate() override { _spawnPosition = Host().Position(); }
    void OnEnable() override { Show(); }

    void Show();
    void Idle();
    engine::Tween MoveToHeight(float height, float duration, engine::Ease ease) const;
    float HiddenHeight() const { return _spawnPosition.y - _wiring.showOffset; }

    Wiring _wiring;
    engine::Vector3 _spawnPosition;
    engine::Tween _startAnimation;
};

} // namespace game
