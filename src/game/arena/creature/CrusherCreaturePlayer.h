#pragma once

#include "game/arena/creature/CrusherCreature.h"

namespace game {

class CrusherCreaturePlayerController;
class CrusherCreatureSatellite;
class CrusherPlusCurrencyLabel;

/// The creature that the player steers through the arena.
class CrusherCreaturePlayer : public CrusherCreature {
public:
    struct Wiring {
        CreatureType creatureType{};
        engine::Ref<engine::GameObject> followTransform;
        /// Places for the first satellites; the others take theirs from the formation table.
        std::vector<engine::Ref<engine::GameObject>> satellitePoints;
        engine::Ref<CrusherPlusCurrencyLabel> crusherCoinsLabel;
        engine::Ref<CrusherPlusCurrencyLabel> crusherBonesLabel;
    };
    explicit CrusherCreaturePlayer(Wiring wiring) : _wiring(std::move(wiring)) {}

    void Init();
    /// Null before Init.
    CrusherCreaturePlayerController* CreatureController() const;

    const std::vector<engine::Ref<engine::GameObject>>& SatellitePoints() const { return _wiring.satellitePoints; }
    /// The living ones.
    const std::vector<engine::Ref<CrusherCreatureSatellite>>& Satellites() const { return _satellites; }
    void AddSatellite(CrusherCreatureSatellite& satellite);

    void SpawnMoneyLabel(int amount) const;
    void SpawnBonesLabel(int amount) const;

private:
    Wiring _wiring;
    std::vector<engine::Ref<CrusherCreatureSatellite>> _satellites;
};

} // namespace game
