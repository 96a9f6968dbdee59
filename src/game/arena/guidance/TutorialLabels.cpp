/*
 * Leads the player through eating, selling, upgrading capacity and destroying a building. Steps
 * begin or end on events, such as a meal or a change in bones, or on conditions checked each
 * frame. They hand over to one another by showing the next label and by swapping arrows through
 * ArrowMediator. TinyPlayerData holds the progress that decides which steps still apply.
 */
#include "game/arena/guidance/TutorialLabels.h"

#include "game/arena/guidance/ArrowMediator.h"
#include "game/arena/guidance/Arrows.h"
#include "game/arena/level/CrusherEnemySpawnBuilding.h"
#include "game/common/CustomDebug.h"
#include "game/player/CrusherUpgradesConfig.h"
#include "game/player/TinyPlayerData.h"

namespace game {

namespace {

bool IsCapacityUpgraded()
{
    return TinyPlayerData::GetLevel(CrusherUpgrades::Capacity) > 0;
}

} // namespace

void EatEnemiesTutorialLabel::OnEnable()
{
    if (TinyPlayerData::IsCrusherTutorialLabelShowed())
        Host().SetActive(false);
    else
        _subscriptions.Add(CrusherLevelStatus::OnEnemyEaten.Subscribe(this, &EatEnemiesTutorialLabel::Hide));
}

void EatEnemiesTutorialLabel::OnDisable()
{
    _subscriptions.Clear();
}

void EatEnemiesTutorialLabel::OnPlayerSpawned_Handler(CrusherCreaturePlayer& player)
{
    // The base version records the creature, which the distance check needs.
    WaypointTutorialLabel::OnPlayerSpawned_Handler(player);
    TutorialArrowToEatItLabel* arrow = TutorialArrowToEatItLabel::Instance();
    if (arrow && !TinyPlayerData::IsCrusherTutorialLabelShowed()) {
        // Given before the arrow is shown, so its first update has something to point at.
        arrow->Initialize(Host());
        ArrowMediator::Show(arrow);
    }
}

// Ends the step, whether through a meal or through the base class's distance check, and hands over
// to the arrow for the nearest enemy.
void EatEnemiesTutorialLabel::Hide()
{
    ArrowMediator::Hide(TutorialArrowToEatItLabel::Instance());
    ArrowMediator::Show(ArrowToClosestEnemy::Instance());
    TinyPlayerData::SetIsCrusherTutorialLabelShowed(true);
    // Without this, each later meal would run Hide again and ask for the enemy arrow once more.
    _subscriptions.Clear();
    TutorialLabel::Hide();
}

void SellBonesTutorialLabel::OnCreate()
{
    if (!IsCapacityUpgraded())
        TinyPlayerData::OnAnyCurrencyChanged.Subscribe(this, &SellBonesTutorialLabel::OnAnyCurrencyChanged_Handler);
    TutorialLabel::OnCreate();
}

void SellBonesTutorialLabel::OnAnyCurrencyChanged_Handler(CurrencyType type, int amount)
{
    // After the upgrade the step would pass again at once, and bring the upgrades overlay back with it.
    if (type != CurrencyType::Bones || amount < CrusherUpgradesConfig::CurrentCapacity() || IsCapacityUpgraded())
        return;
    // Just clears the enemy arrow away; ArrowToSellBonesZone asks for the screen by itself on the
    // same change of bones.
    ArrowMediator::Hide(ArrowToClosestEnemy::Instance());
    Show();
}

bool SellBonesTutorialLabel::IsPassed() const
{
    // A partial sale isn't enough: going from 50 bones to 1 keeps the label up, and 0 ends the
    // step.
    return IsCapacityUpgraded() || TinyPlayerData::GetBones() == 0;
}

void SellBonesTutorialLabel::OnPassed()
{
    TinyPlayerData::SetCanShowUpgradesTutorial(true);
    // If this step passed because capacity was already upgraded, the next label passes in turn at
    // its first check.
    _upgradeTutorialLabel->Show();
}

void UpgradeTutorialLabel::Show()
{
    ArrowMediator::Show(ArrowToUpgradeZone::Instance());
    TutorialLabel::Show();
}

bool UpgradeTutorialLabel::IsPassed() const
{
    return IsCapacityUpgraded();
}

void UpgradeTutorialLabel::OnPassed()
{
    ArrowMediator::Hide(ArrowToUpgradeZone::Instance());
    ArrowMediator::Show(ArrowToClosestEnemy::Instance());
}

// The distance of 0 goes unused, since OnShownUpdate is overridden to watch the building.
DestroyBuildingTutorialLabel::DestroyBuildingTutorialLabel(Wiring wiring, CrusherEnemySpawnBuilding& building)
    : WaypointTutorialLabel(std::move(wiring), 0), _building(building)
{}

// Doesn't call the base version, so hideOnAwake has no say and no creature is tracked; the
// building's state alone decides.
void DestroyBuildingTutorialLabel::OnCreate()
{
    const BuildingState state = _building->GetBuildingState();
    // Only an untouched building needs the wait. An exhausted one shows the label at once, and any
    // other state leaves it hidden.
    if (state == BuildingState::Default)
        StartCoroutine(ShowWhenExhausted());
    if (state == BuildingState::Exhousted)
        Show();
    else
        Hide();
}

engine::Routine DestroyBuildingTutorialLabel::ShowWhenExhausted()
{
    co_await engine::Until([this] { return _building->GetBuildingState() == BuildingState::Exhousted; });
    Show();
}

void DestroyBuildingTutorialLabel::OnShownUpdate()
{
    if (_building->GetBuildingState() == BuildingState::Destroyed)
        Hide();
}

void DestroyBuildingTutorialLabel::Show()
{
    CustomDebug::Log("ShowDestroy");
    ArrowMediator::Show(ArrowToDestroyableBuilding::Instance());
    TutorialLabel::Show();
}

// Runs at creation as well, so it may ask to hide an arrow that was never shown.
void DestroyBuildingTutorialLabel::Hide()
{
    ArrowMediator::Hide(ArrowToDestroyableBuilding::Instance());
    TutorialLabel::Hide();
}

} // namespace game
