#pragma once

#include "engine/scene/Template.h"
#include "game/arena/points/CrusherPoint.h"

namespace engine {
class RecordReader;
}

namespace game {

struct SellPointSettings {
    float SellDelay = 0.1f;             ///< Seconds between two ticks of a sale.
    int NumSatellitesSpawn = 2;         ///< Bones that fly from the satellites in a tick.
    float FollowDistanceMultiplier = 1; ///< Draws the formation together during a visit.

    void Read(engine::RecordReader& read);
};

/// Turns the creature's bones into arena coins, a share at a time, while it stands here.
class CrusherSellBonesPoint : public CrusherPoint {
public:
    struct Wiring {
        std::shared_ptr<const SellPointSettings> settings;
        engine::Ref<engine::GameObject> boneTarget; ///< The flying bones' parent, and where they land.
        engine::Ref<engine::GameObject> boneFXTarget;
        engine::Template boneExample;
        int bonePrice = 1; ///< Arena coins.
    };
    CrusherSellBonesPoint(Wiring wiring, float radius) : CrusherPoint(radius), _wiring(std::move(wiring)) {}

private:
    void OnPlayerEnter(CrusherCreaturePlayer& player) override;
    void OnPlayerExit() override;

    engine::Routine Sell();
    void FlyBones();
    void FlyBone(engine::Vector3 from);
    void ShowResult();
    void SetSelling(bool isSelling) const;
    void SetFollowDistance(float multiplier) const;

    Wiring _wiring;
    engine::Ref<CrusherCreaturePlayer> _player;
    int _moneyBySell = 0;
    int _sellIteration = 0;
};

} // namespace game
