#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace game {

/// A tween that the screen's builder designs and the screen's code plays.
class TweenAnimation final : public engine::Component {
public:
    struct Wiring {
        std::function<engine::Tween()> create;
        bool playsOnEnable = false;
    };
    explicit TweenAnimation(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// Starts over. `onComplete` belongs to this one play.
    void Play(engine::Action onComplete = {})
    {
        _tween.Kill();
        _tween = _wiring.create();
        if (onComplete)
            _tween.OnComplete(this, std::move(onComplete));
    }

private:
    void OnEnable() override
    {
        if (_wiring.playsOnEnable)
            Play();
    }

    Wiring _wiring;
    engine::Tween _tween;
};

} // namespace game
