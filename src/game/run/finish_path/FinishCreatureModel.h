#pragma once

#include "game/run/finish_path/FinishModelBase.h"

#include <memory>

namespace game {

class FinishCamerasController;
class IUpVectorResolver;
struct CreatureConfig;
struct CreatureMovementConfig;
struct FinishConfig;

/// Slides a creature along the finish path. At the first gap that it cannot bridge it slides back onto its cylinder;
/// without one it rides to the chest.
class FinishCreatureModel final : public FinishModelBase {
public:
    struct ModelArguments {
        NodeList& Nodes;
        float OriginalLength = 0; ///< Of the body.
        engine::Ref<game::FinishPath> FinishPath;
        std::shared_ptr<const game::CreatureConfig> CreatureConfig;
        std::shared_ptr<const CreatureMovementConfig> MovementConfig;
        std::shared_ptr<const game::FinishConfig> FinishConfig;
        engine::Ref<FinishCamerasController> CamerasController;
        std::function<void(bool hasChest)> CompleteCallback;
        std::function<void(int)> FinishMultiplierCallback;
        engine::Action OnLastPlatformCallback;
    };
    explicit FinishCreatureModel(ModelArguments arguments);
    ~FinishCreatureModel() override;

    void Initialize() override;
    using FinishModelBase::Simulate;
    void Simulate(float deltaTime) override;
    engine::Vector3 GetHeadUpVector() const override { return _nodes.at(0).UpVector; }

private:
    /// The length that can leave a cylinder.
    float Reach() const;
    float GetCurrentSpeed() const;
    void FadeBulges(float deltaTime);
    void MoveForward(float step);
    void MoveBackward(float step);
    bool IsCompleteMovement() const;
    void TurnBack();
    void CheckPathElement();

    ModelArguments _arguments;
    float _maxPathDistance = 0;
    float _currentDistance = 0;
    bool _isForwardMove = true;
    bool _isMoveToEnd = false;
    float _baseSpeed = 0;
    float _backwardMoveDistance = 0;
    int _currentPathElementIndex = 0;
    std::unique_ptr<IUpVectorResolver> _upVectorResolver;
};

} // namespace game
