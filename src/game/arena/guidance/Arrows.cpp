/*
 * Decides what each arena arrow points at and when it asks for the screen. On creation an arrow
 * publishes itself as its type's instance, through which the tutorial labels find it. Requests go
 * to ArrowMediator, which may make an arrow wait, and which calls the arrow's own Show and Hide in
 * turn. Apart from the tutorial label's arrow, targets come from the current level and may be
 * null.
 */
#include "game/arena/guidance/Arrows.h"

#include "game/arena/guidance/ArrowMediator.h"
#include "game/arena/level/CrusherEnemySpawnBuilding.h"
#include "game/arena/level/CrusherLevelController.h"
#include "game/arena/points/CrusherNextLevelPoint.h"
#include "game/arena/points/CrusherSellBonesPoint.h"
#include "game/arena/points/CrusherUpgradesPoint.h"
#include "game/arena/stickmen/StickmanEnemy.h"
#include "game/common/CustomDebug.h"
#include "game/config/GameConfig.h"
#include "game/hub/ICoroutineRunnerService.h"
#include "game/hub/ServicesHubBase.h"
#include "game/player/CrusherUpgradesConfig.h"
#include "game/player/TinyPlayerData.h"
#include "game/services/ResourcesService.h"

namespace game {

namespace {

constexpr float SELECT_ENEMY_PERIOD = 2; // Seconds.

// Passes null through, so a missing building or point becomes a missing target.
engine::GameObject* ObjectOf(const engine::Component* component)
{
    return component ? &component->Host() : nullptr;
}

} // namespace

void ArrowToClosestEnemy::OnCreate()
{
    Publish();
    _farDistance = Service<ResourcesService>().GetGameConfig().FarDistanceToNearEnemy;
    Hide();
}

void ArrowToClosestEnemy::Show()
{
    AbstractArrow::Show();
    // Runs on the service and not on this component, so Hide has to stop it; OnDisable calls Hide
    // for that reason.
    _selectEnemyCoroutine = Service<ICoroutineRunnerService>().StartCoroutine(SelectEnemy());
    _subscriptions.Add(CrusherLevelStatus::OnEnemyEaten.Subscribe(this, &ArrowToClosestEnemy::OnEnemyEaten_Handler));
    CustomDebug::Log("[ARROW] Select enemy coroutine started");
}

void ArrowToClosestEnemy::Hide()
{
    // Also called from OnCreate, before either routine has started, so the handles may be empty
    // here.
    AbstractArrow::Hide();
    _subscriptions.Clear();
    _waitCoroutine.Stop();
    _selectEnemyCoroutine.Stop();
    CustomDebug::Log("[ARROW] Select enemy coroutine killed");
}

void ArrowToClosestEnemy::OnUpdate()
{
    if (CrusherLevelController::Current())
        AbstractArrow::OnUpdate();
    else
        ArrowMediator::Hide(this);
}

engine::Routine ArrowToClosestEnemy::SelectEnemy()
{
    // The level is read anew on each pass, so the search follows a level change and ends when
    // there is no level. Between passes the target may be up to two seconds out of date.
    while (CrusherLevelController* level = CrusherLevelController::Current()) {
        _target = ObjectOf(level->NearestEnemy(Host().Position()));
        co_await engine::Seconds(SELECT_ENEMY_PERIOD);
    }
}

void ArrowToClosestEnemy::OnEnemyEaten_Handler()
{
    // Sleep switches off just the arrow object. The arrow still counts as showing, so the mediator
    // keeps its place and the search for the nearest enemy goes on.
    SetSleep(true);
    // Another meal starts the wait afresh, so two waits never run side by side.
    _waitCoroutine.Stop();
    _waitCoroutine = Service<ICoroutineRunnerService>().StartCoroutine(WaitUntilFar());
}

engine::Routine ArrowToClosestEnemy::WaitUntilFar()
{
    // A missing target keeps the arrow asleep too. With a far distance of 10, an enemy 8 away
    // keeps it hidden and one 12 away brings it back.
    co_await engine::Until(
        [this] { return _target && engine::Distance(_target->Position(), Host().Position()) > _farDistance; });
    SetSleep(false);
}

void ArrowToDestroyableBuilding::OnCreate()
{
    Publish();
    Hide();
}

engine::GameObject* ArrowToDestroyableBuilding::Target() const
{
    const CrusherLevelController* level = CrusherLevelController::Current();
    // An empty list gives null, on which OnUpdate withdraws the arrow.
    return level && !level->SpawnBuildings().empty() ? ObjectOf(level->SpawnBuildings().front()) : nullptr;
}

void ArrowToDestroyableBuilding::OnUpdate()
{
    if (Target())
        AbstractArrow::OnUpdate();
    else
        ArrowMediator::Hide(this);
}

void ArrowToNextLevel::OnCreate()
{
    Publish();
    Hide();
    // Read once, so the answer holds for as long as this arrow lives.
    _shouldShowArrow = TinyPlayerData::LastCompletedMetaLevel() != -1;
    // The point is also taken just once; without a level at this moment the target stays null.
    if (const CrusherLevelController* level = CrusherLevelController::Current())
        _nextLevelPoint = level->NextLevelPoint();
    if (_nextLevelPoint)
        _nextLevelPoint->OnStateChanged.Subscribe(this, &ArrowToNextLevel::OnNextLevel);
}

engine::GameObject* ArrowToNextLevel::Target() const
{
    return ObjectOf(_nextLevelPoint);
}

void ArrowToNextLevel::OnNextLevel(bool isActive)
{
    if (isActive && TinyPlayerData::IsFirstCrusherChestOpened() && _shouldShowArrow)
        ArrowMediator::Show(this);
    else
        ArrowMediator::Hide(this);
}

void ArrowToNextLevel::OnUpdate()
{
    if (Target())
        AbstractArrow::OnUpdate();
    else
        ArrowMediator::Hide(this);
}

void ArrowToSellBonesZone::OnCreate()
{
    Publish();
    // The handler subscribed below acts on changes alone, so a load that is already full has to be
    // noticed here.
    if (CrusherUpgradesConfig::IsOverweight())
        ArrowMediator::Show(this);
    else
        Hide();
    TinyPlayerData::OnAnyCurrencyChanged.Subscribe(this, &ArrowToSellBonesZone::OnAnyCurrencyChanged_Handler);
}

engine::GameObject* ArrowToSellBonesZone::Target() const
{
    const CrusherLevelController* level = CrusherLevelController::Current();
    return level ? ObjectOf(level->SellBonesPoint()) : nullptr;
}

void ArrowToSellBonesZone::OnAnyCurrencyChanged_Handler(CurrencyType type, int amount)
{
    if (type != CurrencyType::Bones)
        return;
    const bool isFull = amount >= CrusherUpgradesConfig::CurrentCapacity();
    // Counting a waiting arrow as asked for avoids repeated requests and lets it be withdrawn
    // before its turn. At a capacity of 50, reaching 50 bones asks for the arrow and dropping to
    // 49 withdraws it.
    const bool isAskedFor = IsShowing() || IsWaitingForShow();
    if (isFull && !isAskedFor)
        ArrowMediator::Show(this);
    else if (!isFull && isAskedFor)
        ArrowMediator::Hide(this);
}

void ArrowToSellBonesZone::OnUpdate()
{
    if (Target())
        AbstractArrow::OnUpdate();
    else
        Hide();
}

void ArrowToUpgradeZone::OnCreate()
{
    Publish();
    Hide();
}

engine::GameObject* ArrowToUpgradeZone::Target() const
{
    const CrusherLevelController* level = CrusherLevelController::Current();
    // This type has no update of its own to withdraw it, so on null the base update leaves the
    // arrow as it is.
    return level ? ObjectOf(level->UpgradesPoint()) : nullptr;
}

void TutorialArrowToEatItLabel::OnCreate()
{
    Publish();
    // Otherwise nothing is hidden, and the base update does nothing until Initialize supplies a
    // target.
    if (TinyPlayerData::IsCrusherTutorialLabelShowed())
        Hide();
}

} // namespace game
