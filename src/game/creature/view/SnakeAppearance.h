#pragma once

#include "engine/scene/GameObject.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class CreatureControllerBase;
struct EnemiesConfig;

/// An enemy's look, which says whether the player can eat it.
class SnakeAppearance {
public:
    SnakeAppearance(engine::GameObject& snake, const EnemiesConfig& enemiesConfig, CreatureControllerBase& controller);

    void Refresh(bool isTooBig);
    void RefreshTail(bool isTooBig);
    void RefreshHead(bool isTooBig);

private:
    std::shared_ptr<const EnemiesConfig> _enemiesConfig;
    engine::Ref<CreatureControllerBase> _controller;
    engine::Ref<engine::MeshRenderer> _tailRenderer;
};

} // namespace game
