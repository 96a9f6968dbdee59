#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/run/tutorial/TutorialType.h"

namespace game {

class CollisionHandler;

/// A zone of the track that is one step of the level's tutorial. It is spent once the player has left it.
class TutorialElement : public engine::Component {
public:
    struct Wiring {
        int step = 0; ///< A level's steps are numbered from 0 without gaps.
        TutorialType type = TutorialType::None;
        engine::Ref<CollisionHandler> collisionHandler;
    };
    explicit TutorialElement(Wiring wiring) : _wiring(wiring) {}

    engine::Event<> OnStepFinished;
    engine::Event<> OnStepStarted;

    int Step() const { return _wiring.step; }
    TutorialType Type() const { return _wiring.type; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnEnterTrigger_Handler(engine::Collider& other);
    void OnExitTrigger_Handler(engine::Collider& other);
    void StopListening();

    Wiring _wiring;
    engine::Subscriptions _subscriptions;
};

} // namespace game
