/*
 * Sets up the player's creature and keeps the list of its living satellites. Init must come before
 * the label methods, which read the creature's width from the controller.
 */
#include "game/arena/creature/CrusherCreaturePlayer.h"

#include "game/arena/creature/CrusherCreatureLabels.h"
#include "game/arena/creature/CrusherCreaturePlayerController.h"
#include "game/arena/creature/CrusherCreatureSatellite.h"
#include "game/config/GameConfig.h"

namespace game {

namespace {
/// A bigger swarm is seen from farther off, and its hats would take up to a third of a picture's triangles.
constexpr std::size_t MAX_FINE_HATS = 8;
} // namespace

void CrusherCreaturePlayer::Init()
{
    const GameConfig& config = LoadGameConfig();
    Run(std::make_unique<CrusherCreaturePlayerController>(config.CrusherCreatureConfig, config.MovementConfig,
                                                          config.CrusherMovementConfig, Host(),
                                                          *_wiring.followTransform, _wiring.creatureType));
}

CrusherCreaturePlayerController* CrusherCreaturePlayer::CreatureController() const
{
    // The cast holds because Init hands Run no other type of controller; a null pointer stays
    // null.
    return static_cast<CrusherCreaturePlayerController*>(Controller());
}

void CrusherCreaturePlayer::AddSatellite(CrusherCreatureSatellite& satellite)
{
    _satellites.emplace_back(satellite);
    // A dead satellite takes itself off the list, so Satellites never has to be filtered.
    satellite.OnPlayerDied.Subscribe(this, [this, dead = &satellite] { std::erase(_satellites, dead); });
    // Eight satellites keep their fine hats; the ninth makes all nine coarse. Later additions
    // repeat the loop, which costs little because UseCoarseHat acts once per satellite. Hats stay
    // coarse when the swarm shrinks again.
    if (_satellites.size() > MAX_FINE_HATS)
        for (CrusherCreatureSatellite* member : _satellites)
            member->UseCoarseHat();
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
