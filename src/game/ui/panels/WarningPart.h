#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace game {

class Timer;

/// Base of the two warnings before an interstitial. Its object is built inactive, and is shown while the timer runs.
class WarningPart : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::Image> progressImage; ///< A filled image.
        engine::Ref<Timer> timer;
    };
    explicit WarningPart(Wiring wiring) : _wiring(wiring) {}

    virtual void Enable(float time);

protected:
    virtual void OnElapsed() = 0;

private:
    void Timer_OnCompleted();

    Wiring _wiring;
    engine::Subscriptions _subscriptions;
};

/// The splash.
class SplashPanel final : public WarningPart {
public:
    using WarningPart::WarningPart;

    /// Raised once; its handlers are then dropped.
    engine::Event<> OnComplete;

    void Enable(float time) override;

private:
    void OnElapsed() override;
};

/// The countdown.
class TimerPanel final : public WarningPart {
public:
    using WarningPart::WarningPart;

    /// Replaces the callback that the next completion runs.
    void OnComplete(engine::Action callback) { _onComplete = std::move(callback); }

private:
    void OnElapsed() override;

    engine::Action _onComplete;
};

} // namespace game
