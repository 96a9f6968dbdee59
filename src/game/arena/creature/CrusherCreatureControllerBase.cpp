/*
 * Turns what a creature touches into effects and bones. The constructor builds the view and the
 * level, and Init then sets up the movement, body and limbs and applies the starting length.
 * Derived classes call Move from their own Update, and collisions arrive separately, sorted by the
 * layer of the object that was hit. Eating a stickman is the longest path: it checks, pays, plays
 * the effects, then retires the stickman and reports the meal.
 */
#include "game/arena/creature/CrusherCreatureControllerBase.h"

#include "engine/physics/Collider.h"
#include "game/arena/creature/CrusherCreatureLevel.h"
#include "game/arena/creature/CrusherCreaturePlayer.h"
#include "game/arena/creature/CrusherCreatureTriggers.h"
#include "game/arena/creature/CrusherPlayerService.h"
#include "game/arena/level/EnemyContainer.h"
#include "game/arena/stickmen/StickmanEnemy.h"
#include "game/common/Constants.h"
#include "game/common/CustomDebug.h"
#include "game/creature/limbs/LimbsSystemBase.h"
#include "game/creature/model/NodesScaleEffect.h"
#include "game/creature/view/CreatureHead.h"
#include "game/hub/ICoroutineRunnerService.h"
#include "game/hub/ServicesHubBase.h"
#include "game/player/CrusherLevelStatus.h"
#include "game/player/CrusherUpgradesConfig.h"
#include "game/player/TinyPlayerData.h"
#include "game/run/track/TriggersSequence.h"
#include "game/services/Vfx.h"
#include "game/services/VfxService.h"
#include "game/services/VibrationService.h"

namespace game {

namespace {

const char* SplashEffectOf(EnemyType type)
{
    switch (type) {
    case EnemyType::Small: return Constants::Effects::EAT_ENEMY_SMALL;
    case EnemyType::Medium: return Constants::Effects::EAT_ENEMY_MEDIUM;
    // Any type other than small or medium gets the big splash.
    default: return Constants::Effects::EAT_ENEMY_BIG;
    }
}

} // namespace

CrusherCreatureControllerBase::CrusherCreatureControllerBase(CreatureType type,
                                                             std::shared_ptr<CreatureMovementConfig> movementConfig,
                                                             std::shared_ptr<CreatureConfig> creatureConfig,
                                                             engine::GameObject& snake,
                                                             engine::GameObject& followTransform)
    : CreatureControllerCore(GameType::Tessivol, std::move(movementConfig), std::move(creatureConfig), snake,
                             followTransform, snake.CreateChild("SnakeParts")),
      _type(type)
{
    // The view comes first, since the level is built with a reference to it.
    _view = std::make_unique<CrusherCreatureView>(snake, _creatureConfig, *_coroutineRunner);
    _level = std::make_unique<CrusherCreatureLevel>(_creatureConfig, _model, *_view, snake);
}

void CrusherCreatureControllerBase::Init()
{
    // Asked for here and not in the constructor, where a virtual call would not yet reach the
    // derived class that chooses the applier.
    _movementApplier = GetMovementApplier();
    InitializeBody();
    _limbSystem->Initialize(_model, _creatureConfig);
    // Applied last, to a body and limbs that are already initialised, and without the delay.
    _level->ChangeSnakeLevel(TinyPlayerData::LengthLevel(), {.isDelayed = false});
}

CrusherCreatureTriggers& CrusherCreatureControllerBase::Triggers() const
{
    return _creature->RequireComponent<CrusherCreatureTriggers>();
}

void CrusherCreatureControllerBase::Move(engine::Vector3 movement)
{
    _movementApplier->ApplyMovement(movement);
    // Kept at unit length. The next step is steered from this heading, so it must outlast frames
    // in which the creature stands still.
    _lastDirection = engine::Normalize(movement);
}

void CrusherCreatureControllerBase::SnakeDied()
{
    _view->StartFail();
    CreatureControllerCore::SnakeDied();
}

void CrusherCreatureControllerBase::OnCollisionEnterTriggerHandler(engine::Collider& other)
{
    switch (static_cast<LayerType>(other.Host().Layer())) {
    case LayerType::InteractiveItems: HandleTrigger(other); break;
    case LayerType::Obstacles: HandleDamagers(other); break;
    case LayerType::StickmanEnemy: HandleStickman(other); break;
    // Other layers are ignored, so a new kind of object needs its own case here before a creature
    // reacts to it.
    default: break;
    }
}

void CrusherCreatureControllerBase::OnDetectObstacle_Handler(engine::Vector3 direction, engine::Vector3 closestPoint)
{
    CreatureControllerCore::OnDetectObstacle_Handler(direction, closestPoint);
    CustomDebug::Log("[OBSTACLES] Should push SnakeControllerBase");
}

void CrusherCreatureControllerBase::HandleTrigger(engine::Collider& other)
{
    if (auto* sequence = other.GetComponent<TriggersSequence>())
        PlayGateFeedback(*sequence, sequence->Host());
}

bool CrusherCreatureControllerBase::CanPerformEating(const StickmanEnemy* enemy)
{
    // The null test must stay first, as a collider on the stickman layer may carry no
    // StickmanEnemy. The overweight test asks whether there is room at all, not whether this
    // stickman's bones would fit, so the last meal is paid in full.
    return enemy && enemy->Host().IsActiveSelf() && enemy->SpawnZone() && !CrusherUpgradesConfig::IsOverweight();
}

void CrusherCreatureControllerBase::HandleStickman(engine::Collider& other)
{
    auto* enemy = other.GetComponent<StickmanEnemy>();
    if (!CanPerformEating(enemy))
        return;
    TinyPlayerData::AddCurrency(CurrencyType::Bones, enemy->BonesCount(), CurrencyNotice::Announced);
    // Read now, because the zone is reached through the stickman's links, which are cut below
    // before the container is reported.
    const int container = enemy->SpawnZone()->ContainerIndex();

    // The label rises over the player even when a satellite did the eating. Without a player the
    // bones still count, but no label appears.
    if (const CrusherCreaturePlayer* player = Service<CrusherPlayerService>().Player())
        player->SpawnBonesLabel(enemy->BonesCount());
    const engine::Vector3 mouth = _view->Head().ForwardEffectRoot().Position();
    _vfxService->SpawnEffectToPosition(SplashEffectOf(enemy->GetEnemyType()), mouth).Play();
    _model.AddNodesScaleEffect(enemy->GetScaleEffect(_type, _model.Length()));
    _vibrationService->Vibrate(VibrationPlaceType::Blobs);

    // Unlinked first: on hearing of the meal, its building looks whether it is empty.
    enemy->CleanLinksOnEatEnemy();
    // An inactive stickman fails CanPerformEating, so a second creature that touches it afterwards
    // earns nothing.
    enemy->Host().SetActive(false);
    CrusherLevelStatus::OnEatEnemy(container);
}

} // namespace game
