#pragma once

#include "engine/core/Event.h"
#include "game/run/obstacles/Obstacle.h"

namespace game {

class AnimationControllerBase;
class CollisionHandler;
class GameService;

/// A group of animated obstacles. It starts with the level, or when the player first reaches its zone during play.
class ObstaclesController : public engine::Component, public IObstacle {
public:
    struct Wiring {
        engine::Ref<CollisionHandler> collisionHandler; ///< The start zone, if there is one.
        std::vector<engine::Ref<AnimationControllerBase>> animationControllers;
        bool shouldEnableOnTrigger = false;
    };
    explicit ObstaclesController(Wiring wiring) : _wiring(std::move(wiring)) {}

    bool CanPushFromMe() const override { return true; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void OnGameStarted_Handler() { _isGameStarted = true; }
    void OnZoneContact_Handler(engine::Collider& other);
    void StartAnimations();

    Wiring _wiring;
    engine::Ref<GameService> _gameService;
    bool _isGameStarted = false;
    bool _isAlreadyEnabled = false;
    engine::Subscriptions _subscriptions;
};

} // namespace game
