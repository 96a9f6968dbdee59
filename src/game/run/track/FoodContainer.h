#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace game {

class PlayerService;
struct CreatureFoodConfig;

/// A food spot. Each time the player is spawned, it is filled with the food of that creature.
class FoodContainer : public engine::Component {
public:
    struct Wiring {
        std::shared_ptr<CreatureFoodConfig> foods;
    };
    explicit FoodContainer(Wiring wiring) : _wiring(std::move(wiring)) {}

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPlayerSpawned_Handler();

    Wiring _wiring;
    engine::Ref<PlayerService> _playerService;
    engine::Subscriptions _subscriptions;
};

} // namespace game
