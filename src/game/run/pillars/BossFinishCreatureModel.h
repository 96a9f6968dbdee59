#pragma once

#include "engine/core/Event.h"
#include "game/config/BossStateType.h"
#include "game/run/finish_path/FinishModelBase.h"

namespace engine {
class GameObject;
}

namespace game {

class FinishCamerasController;
struct SecondFinishConfig;

/// Winds a creature along the path around the boss, and then tightens the coil.
class BossFinishCreatureModel final : public FinishModelBase {
public:
    struct ModelArguments {
        NodeList& Nodes;
        engine::Ref<game::FinishPath> FinishPath;
        float NodeDistance = 0;
        float ForwardSpeed = 0;
        std::shared_ptr<SecondFinishConfig> FinishConfig;
        engine::Ref<FinishCamerasController> CamerasController;
        engine::Action CompleteCallback; ///< The coil is tight.
        engine::Ref<engine::GameObject> Snake;
    };
    explicit BossFinishCreatureModel(ModelArguments arguments);

    /// At most one state a step, in the configuration's order.
    engine::Event<BossStateType> OnBossStateChanged;

    void Initialize() override;
    using FinishModelBase::Simulate;
    void Simulate(float deltaTime) override;
    engine::Vector3 GetHeadUpVector() const override;

    /// Whether the head has reached the path's end.
    bool IsCompleteMovement() const { return _currentDistance >= _maxPathDistance; }
    void EnableEndCamera();
    void ResetBossStates();

private:
    void StartShrinking();
    void CheckBossStates();

    ModelArguments _arguments;
    float _baseSpeed = 0;
    float _currentDistance = 0;
    float _maxPathDistance = 0;
    bool _isForwardMove = true;
};

} // namespace game
