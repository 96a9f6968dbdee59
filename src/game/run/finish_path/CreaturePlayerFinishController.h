#pragma once

#include "game/run/finish_path/FinishRideController.h"

namespace game {

class FinishCamerasController;
struct FinishConfig;

/// Drives the player's creature from the finish line to its rest on the finish path. It no longer steers or senses.
class CreaturePlayerFinishController final : public FinishRideController {
public:
    struct ControllerArguments {
        CreaturePlayerController& BasePlayerController;
        std::shared_ptr<const game::FinishConfig> FinishConfig;
        engine::Ref<game::FinishPath> FinishPath;
        engine::Ref<FinishCamerasController> CamerasController;
        std::function<void(bool hasChest)> CompleteCallback;
        std::function<void(int)> FinishMultiplierCallback;
        engine::Action OnLastPlatformCallback;
    };
    explicit CreaturePlayerFinishController(ControllerArguments arguments);

    void Init() override;

private:
    void OnPrepareCompeted_Handler() override;
    void OnFinishMoveCompleted_Handler(bool hasChest);

    ControllerArguments _arguments;
    float _originalLength;
};

} // namespace game
