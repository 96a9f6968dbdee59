#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

class EnemyContainer;

/// The sign over a building: how much of its budget it has produced, and a timer to its next stickman.
class ProgressLabel : public engine::Component {
public:
    struct Wiring {
        std::array<std::string, 3> typeColors; ///< Of the budget, by EnemyType, as rich text writes them.
        engine::Ref<engine::Image> image;
        engine::Ref<engine::Text> text;
    };
    explicit ProgressLabel(Wiring wiring) : _wiring(std::move(wiring)) {}

    void SetBuilding(EnemyContainer& building);
    void SetState(int spawned, int max) const;
    /// The timer fills from now, over `spawnDelay` seconds.
    void RestartTimer(float spawnDelay);

private:
    void OnUpdate() override;

    Wiring _wiring;
    engine::Ref<EnemyContainer> _building;
    double _lastTimeSpawn = 0;
    float _spawnDelay = 0;
};

} // namespace game
