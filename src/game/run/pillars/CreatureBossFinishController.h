#pragma once

#include "game/run/finish_path/FinishRideController.h"

namespace game {

class CreatureFinishWithPillarsController;
class FinishCamerasController;
struct SecondFinishConfig;

/// Drives the player's creature to the boss and around it, until the boss is squeezed.
class CreatureBossFinishController final : public FinishRideController {
public:
    struct ControllerArguments {
        engine::Ref<game::FinishPath> FinishPath;
        std::shared_ptr<SecondFinishConfig> FinishConfig;
        std::function<void(bool)> OnBossDefeatedCallback;
        CreatureFinishWithPillarsController& PlayerControllerBase;
        engine::Ref<FinishCamerasController> CamerasController;
    };
    explicit CreatureBossFinishController(ControllerArguments arguments);

    /// The creature has reached the boss's path, and Model() is a BossFinishCreatureModel.
    engine::Event<> OnPreparationComplete;

    void Init() override;

private:
    void OnPrepareCompeted_Handler() override;
    void OnBossDefeated_Handler();
    engine::Vector3 HeadUpVector() const override { return engine::Vec::Up; }

    ControllerArguments _arguments;
};

} // namespace game
