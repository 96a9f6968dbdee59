#pragma once

#include "game/arena/creature/CrusherCreature.h"

namespace game {

class CrusherCreaturePlayer;
class CrusherCreatureSatelliteController;

/// A smaller creature that follows the arena's player in formation, and eats for it.
class CrusherCreatureSatellite : public CrusherCreature {
public:
    struct Wiring {
        CreatureType creatureType{};
        engine::Ref<engine::GameObject> followTransform;
    };
    explicit CrusherCreatureSatellite(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// `offset` is the satellite's place in the formation, in the axes of the player's head.
    CrusherCreatureSatelliteController& Init(CrusherCreaturePlayer& player, engine::Vector3 offset);
    /// Null before Init.
    CrusherCreatureSatelliteController* CreatureController() const;
    /// Trades its hat for one of fewer triangles.
    void UseCoarseHat();

private:
    Wiring _wiring;
    bool _hasCoarseHat = false;
};

} // namespace game
