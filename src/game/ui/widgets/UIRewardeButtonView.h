#pragma once

#include "engine/scene/Component.h"
#include "game/ui/widgets/ActiveImage.h"

namespace engine {
class Animator;
class Button;
} // namespace engine

namespace game {

/// The look of a rewarded-ad button: loading and unusable until an ad is ready.
class UIRewardeButtonView final : public engine::Component {
public:
    using ActiveImage = game::ActiveImage;

    struct Wiring {
        engine::Ref<engine::Button> rewardedButton;
        engine::Ref<engine::GameObject> loadingState;
        engine::Ref<engine::GameObject> videoIcon; ///< Optional.
        /// Optional, with the triggers "idle" and "active". By default the one on this object.
        engine::Ref<engine::Animator> animator;
        std::vector<ActiveImage> imagesToDeactivate;
    };
    explicit UIRewardeButtonView(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// Starts waiting anew for an ad of the placement. Does nothing while the object is inactive.
    void RefreshState(std::string_view placement);
    void KillUpdateStateRoutine() { _refresh.Stop(); }
    void SetInteractable(bool isInteractable);

    engine::Button& RewardedButton() const { return *_wiring.rewardedButton; }
    bool IsReady() const { return _isReady; }

private:
    engine::Routine UpdateState(std::string placement);
    void SetReady(bool isReady);

    Wiring _wiring;
    bool _isReady = false;
    engine::RoutineHandle _refresh;
};

} // namespace game
