#pragma once

#include "game/arena/points/CrusherPoint.h"

namespace engine {
class Image;
}

namespace game {

/// Opens the upgrades popup once the creature has stood here for a moment.
class CrusherUpgradesPoint : public CrusherPoint {
public:
    struct Wiring {
        engine::Ref<engine::Image> progress; ///< Its fill shows the wait.
        float fillTime = 1;                  ///< Seconds.
    };
    CrusherUpgradesPoint(Wiring wiring, float radius) : CrusherPoint(radius), _wiring(std::move(wiring)) {}

private:
    void OnPlayerEnter(CrusherCreaturePlayer& player) override;
    void OnPlayerExit() override;
    engine::Routine Fill();

    Wiring _wiring;
};

} // namespace game
