#pragma once

#include "engine/core/Event.h"
#include "game/services/screens/UIPanel.h"

namespace game {

class CrusherUpgradesPopup;
class InputHandler;

/// The arena at rest. The first touch starts the play, and already steers.
class CrusherUIMainMenuPanel final : public UIPanel {
public:
    struct Wiring {
        UIPanel::Wiring panel;
        engine::Ref<CrusherUpgradesPopup> upgradesPopup;
        engine::Ref<InputHandler> inputHandler; ///< The same touch area as the gameplay panel's.
    };
    explicit CrusherUIMainMenuPanel(Wiring wiring) : UIPanel(wiring.panel), _wiring(wiring) {}

    void G_StartLevel() const;

private:
    void OnShow() override;
    void OnHide() override;

    Wiring _wiring;
    engine::Subscriptions _subscriptions;
};

} // namespace game
