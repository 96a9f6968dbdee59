#pragma once

#include "game/services/screens/UIPanel.h"

namespace engine {
class Button;
}

namespace game {

/// The screen after a lost level, with its one button.
class UIFailedLevelPanel final : public UIPanel {
public:
    struct Wiring {
        UIPanel::Wiring panel;
        engine::Ref<engine::Button> restratButton; ///< Bind G_RestartLevel to it.
    };
    explicit UIFailedLevelPanel(Wiring wiring) : UIPanel(wiring.panel), _wiring(wiring) {}

    void G_RestartLevel();

private:
    void OnShow() override;

    Wiring _wiring;
};

} // namespace game
