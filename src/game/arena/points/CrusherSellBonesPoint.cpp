/*
 * Sells the player's bones in ticks for as long as the visit lasts. Entering starts a coroutine
 * that moves currency, adds up the earnings and launches bones as decoration; its end or the
 * player's exit closes the sale and shows the total. The selling flag and the follow distance are
 * passed on to the satellites as well.
 */
#include "game/arena/points/CrusherSellBonesPoint.h"

#include "engine/assets/Record.h"
#include "engine/tween/Tween.h"
#include "game/arena/creature/CrusherCreaturePlayer.h"
#include "game/arena/creature/CrusherCreaturePlayerController.h"
#include "game/arena/creature/CrusherCreatureSatellite.h"
#include "game/arena/creature/CrusherCreatureSatelliteController.h"
#include "game/arena/creature/CrusherCreatureTriggers.h"
#include "game/common/Constants.h"
#include "game/hub/ServicesHubBase.h"
#include "game/player/TinyPlayerData.h"
#include "game/services/Vfx.h"
#include "game/services/VfxService.h"

namespace game {

namespace {

constexpr int MAX_TICKS = 12;
constexpr float BONE_JUMP_POWER = 3;
constexpr float BONE_FLIGHT_SECONDS = 1;

} // namespace

void SellPointSettings::Read(engine::RecordReader& read)
{
    read("SellDelay", SellDelay);
    read("NumSatellitesSpawn", NumSatellitesSpawn);
    read("FollowDistanceMultiplier", FollowDistanceMultiplier);
}

void CrusherSellBonesPoint::OnPlayerEnter(CrusherCreaturePlayer& player)
{
    _player = player;
    // Keeps two sales from running side by side, since a point that is disabled reports no exit.
    StopAllCoroutines();
    StartCoroutine(Sell());
    // Goes up by one per visit, whatever the size of the load.
    TinyPlayerData::SetBonesSoldCount(TinyPlayerData::BonesSoldCount() + 1);
}

void CrusherSellBonesPoint::OnPlayerExit()
{
    // The sale must stop before its result is shown, or a further tick could add to a total
    // already taken.
    StopAllCoroutines();
    ShowResult();
    SetFollowDistance(1);
    TryShowArenaInterstitial(Constants::Placements::Inter::META_SELL_LEAVE);
}

engine::Routine CrusherSellBonesPoint::Sell()
{
    const int load = TinyPlayerData::GetBones();
    if (load <= 0)
        co_return;
    SetSelling(true);
    SetFollowDistance(_wiring.settings->FollowDistanceMultiplier);
    // Divides by MAX_TICKS rounding up: 25 bones make 3 a tick, so eight ticks of 3 and a last one
    // of 1. Up to 12 bones go one by one.
    const int bonesPerTick = (load - 1) / MAX_TICKS + 1;
    _moneyBySell = 0;
    _sellIteration = 0;

    // Bones are read anew each tick, so any picked up meanwhile are sold too, and a player that
    // vanishes during the wait ends the loop.
    while (_player && TinyPlayerData::GetBones() > 0) {
        const int sold = std::min(TinyPlayerData::GetBones(), bonesPerTick);
        TinyPlayerData::AddCurrency(CurrencyType::Bones, -sold, CurrencyNotice::Announced);
        // Paid tick by tick, so leaving early keeps what was earned; _moneyBySell only feeds the
        // label.
        TinyPlayerData::AddCurrency(CurrencyType::CrusherCoins, sold * _wiring.bonePrice, CurrencyNotice::Announced);
        _moneyBySell += sold * _wiring.bonePrice;
        FlyBones();
        co_await engine::Seconds(_wiring.settings->SellDelay);
    }
    ShowResult();
}

void CrusherSellBonesPoint::FlyBones()
{
    FlyBone(_player->Host().Position());
    // Tick by tick, the turn to give up a bone goes round the formation.
    const auto& satellites = _player->Satellites();
    const int satelliteCount = static_cast<int>(satellites.size());
    const int perTick = std::min(_wiring.settings->NumSatellitesSpawn, satelliteCount);
    for (int k = 0; k < perTick; ++k)
        FlyBone(satellites[(perTick * _sellIteration + k) % satelliteCount]->Host().Position());
    // With five satellites and two bones a tick, the turns are 0 and 1, then 2 and 3, then 4 and
    // 0. Without satellites perTick is 0, and the modulo is never reached.
    ++_sellIteration;
}

void CrusherSellBonesPoint::FlyBone(engine::Vector3 from)
{
    engine::GameObject& bone = _wiring.boneExample.Instantiate(_wiring.boneTarget);
    bone.SetPosition(from);
    // Local zero is the position of boneTarget, the bone's parent.
    engine::Tween::LocalJump(bone, engine::Vec::Zero, BONE_JUMP_POWER, 1, BONE_FLIGHT_SECONDS)
        .OnComplete(this, [this, &bone] {
            const engine::Vector3 landing = _wiring.boneFXTarget->Position();
            Service<VfxService>().SpawnEffectToPosition(Constants::Effects::SELL_BONE, landing).Play();
            bone.Destroy();
        });
}

void CrusherSellBonesPoint::ShowResult()
{
    // Taking the total resets it, so the exit after a finished sale shows no second label.
    const int earned = std::exchange(_moneyBySell, 0);
    if (!_player)
        return;
    SetSelling(false);
    if (earned >= 1)
        _player->SpawnMoneyLabel(earned);
}

void CrusherSellBonesPoint::SetSelling(bool isSelling) const
{
    // Needs a living _player; the callers see to that.
    _player->CreatureController()->Triggers().SetSelling(isSelling);
    for (const CrusherCreatureSatellite* satellite : _player->Satellites())
        satellite->CreatureController()->Triggers().SetSelling(isSelling);
}

void CrusherSellBonesPoint::SetFollowDistance(float multiplier) const
{
    if (_player)
        for (const CrusherCreatureSatellite* satellite : _player->Satellites())
            satellite->CreatureController()->SetFollowDistanceMultiplier(multiplier);
}

} // namespace game
