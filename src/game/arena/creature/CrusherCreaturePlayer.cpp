#include "game/arena/creature/CrusherCreaturePlayer.h"

#include "game/arena/creature/CrusherCreatureLabels.h"
#include "game/arena/creature/CrusherCreaturePlayerController.h"
#include "game/arena/creature/CrusherCreatureSatellite.h"
#include "game/config/GameConfig.h"

namespace game {

void CrusherCreaturePlayer::Init()
{
    const GameConfig& config = LoadGameConfig();
    Run(std::make_unique<CrusherCreaturePlayerController>(config.CrusherCreatureConfig, config.MovementConfig,
                                                          config.CrusherMovementConfig, Host(),
                                                          *_wiring.followTransform, _wiring.creatureType));
}

CrusherCreaturePlayerController* CrusherCreaturePlayer::CreatureController() const
{
    return static_cast<CrusherCreaturePlayerController*>(Controller());
}

void CrusherCreaturePlayer::AddSatellite(CrusherCreatureSatellite& satellite)
{
    _satellites.emplace_back(satellite);
    satellite.OnPlayerDied.Subscribe(this, [this, dead = &satellite] { std::erase(_satellites, dead); });
}

void CrusherCreaturePlayer::SpawnMoneyLabel(int amount) const
{
    _wiring.crusherCoinsLabel->SpawnLabel(amount, Controller()->Model().NodeScaleMultiplier());
}

void CrusherCreaturePlayer::SpawnBonesLabel(int amount) const
{
    _wiring.crusherBonesLabel->SpawnLabel(amount, Controller()->Model().NodeScaleMultiplier());
}

} // namespace game
