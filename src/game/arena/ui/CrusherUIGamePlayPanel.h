#pragma once

#include "game/arena/ui/MissionLabel.h"
#include "game/arena/ui/Missions.h"
#include "game/services/screens/UIPanel.h"

namespace game {

class InputHandler;

/// The arena in play: shows the mission, and hands the touch area to the steering.
class CrusherUIGamePlayPanel final : public UIPanel {
public:
    struct Wiring {
        UIPanel::Wiring panel;
        engine::Ref<MissionLabel> missionLabel;
        MissionLabelDataBase missionData;
        engine::Ref<InputHandler> inputHandler;
    };
    explicit CrusherUIGamePlayPanel(Wiring wiring) : UIPanel(wiring.panel), _wiring(std::move(wiring)) {}

    void Init() override;

private:
    void OnShow() override;
    void OnHide() override;

    Wiring _wiring;
    EatAllEnemiesMission _mission;
};

} // namespace game
