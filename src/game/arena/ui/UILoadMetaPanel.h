#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
}

namespace game {

/// The loading screen between the two modes. Its bar fills in stages, holds before the last one until the scene is
/// ready, and then hides the screen.
class UILoadMetaPanel : public engine::Component {
public:
    struct LoadState {
        float MileStonePercent = 1; ///< The fill that the stage ends on, in 0..1.
        float Duration = 0;         ///< Seconds.
    };
    struct Wiring {
        std::vector<LoadState> states;
        engine::Ref<engine::Image> progressImage;
    };
    explicit UILoadMetaPanel(Wiring wiring) : _wiring(std::move(wiring)) {}

    bool CanExecuteLastStage() const { return _canExecuteLastStage; }
    void SetCanExecuteLastStage(bool canExecute) { _canExecuteLastStage = canExecute; }

private:
    void OnStart() override;
    engine::Routine PlayStages();

    Wiring _wiring;
    bool _canExecuteLastStage = false;
};

} // namespace game
