#pragma once

#include "game/run/tutorial/ITutorialScreen.h"
#include "game/services/screens/UIPanel.h"
#include "game/ui/widgets/TutorialPlanes.h"

namespace game {

/// The tutorial hints as a panel of their own. No flow of the game opens it.
class TutorialScreen final : public UIPanel, public ITutorialScreen {
public:
    struct Wiring {
        UIPanel::Wiring panel;
        TutorialPlanes::Wiring tutorial;
    };
    explicit TutorialScreen(Wiring wiring) : UIPanel(wiring.panel), _tutorial(wiring.tutorial) {}

    void ShowTutorialStep(TutorialType type) override { _tutorial.Show(type); }
    void HideCurrent() override { _tutorial.HideCurrent(); }
    bool IsCurrentTutorialStepActive() const override { return false; }

private:
    void OnShow() override;

    TutorialPlanes _tutorial;
};

} // namespace game
