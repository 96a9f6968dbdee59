#pragma once

#include "engine/scene/Component.h"

namespace game {

class AnzuBalloonControllerOnFinish;
class LevelFinishController;

/// The resting place of one multiplier step's balloon. Without a balloon it ignores every call.
class AnzuBalloonWaypoint : public engine::Component {
public:
    struct Wiring {
        /// An instance of Constants::Paths::Common::ANZU_BALLON_ON_FINISH, at its resting place.
        engine::Ref<AnzuBalloonControllerOnFinish> anzuBalloonControllerOnFinish;
        float height = 8; ///< Of the drop to that place.
    };
    explicit AnzuBalloonWaypoint(Wiring wiring) : _wiring(wiring) {}

    float Height() const { return _wiring.height; }

    /// The balloon drops in.
    void TryActivateBalloon(LevelFinishController& levelFinishController);
    /// The balloon rises away.
    void TryDeactivateBalloon();
    void TryForceDisableBalloon();
    void TrySetBalloonOnFinishFollowCamera();
    void TryForceResetBalloon();

private:
    void OnCreate() override;

    Wiring _wiring;
};

} // namespace game
