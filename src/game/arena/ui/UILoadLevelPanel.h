#pragma once

#include "engine/core/Event.h"
#include "game/services/screens/UIPanel.h"

namespace game {

class SplashPanel;

/// The short splash between two arenas. It hides itself.
class UILoadLevelPanel final : public UIPanel {
public:
    struct Wiring {
        UIPanel::Wiring panel;
        engine::Ref<SplashPanel> splash;
    };
    explicit UILoadLevelPanel(Wiring wiring) : UIPanel(wiring.panel), _splash(wiring.splash) {}

    /// Raised once; its handlers are then dropped.
    engine::Event<> OnComplete;

private:
    void OnShow() override;
    void Splash_OnComplete();

    engine::Ref<SplashPanel> _splash;
};

} // namespace game
