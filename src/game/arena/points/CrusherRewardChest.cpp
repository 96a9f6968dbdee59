/*
 * Runs a chest from its growth through its opening to its removal. Touching it hands the reward to
 * the shared double-currency popup, whose callback clears the stored chest, while the object
 * itself plays its animation and shrinks away. In the first arena it also takes over the guidance
 * from the next-level arrow and gives it back at the end.
 */
#include "game/arena/points/CrusherRewardChest.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/Text.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "game/arena/creature/CrusherCreaturePlayer.h"
#include "game/arena/guidance/ArrowMediator.h"
#include "game/arena/guidance/Arrows.h"
#include "game/arena/level/CrusherLevelsMangerService.h"
#include "game/arena/level/CrusherUnopenedChests.h"
#include "game/common/CollisionHandler.h"
#include "game/hub/ServicesHubBase.h"
#include "game/player/TinyPlayerData.h"
#include "game/services/screens/ScreenService.h"
#include "game/ui/popups/DoubleCurrencyPopup.h"

namespace game {

namespace {

constexpr std::string_view CHEST_OPEN_TRIGGER = "Open";
constexpr float GROW_SECONDS = 0.8f;

} // namespace

void CrusherRewardChest::OnCreate()
{
    _shouldShowArrow = Service<CrusherLevelsMangerService>().CurrentLevelIndex() == 0;
    TinyPlayerData::SetIsFirstCrusherChestOpened(true);
    _wiring.tutorialArrow->SetActive(false);
    // The target is the scale the chest was placed with, read before the tween starts from zero.
    // The hint waits for the full size.
    engine::Tween::Scale(Host(), Host().WorldScale(), GROW_SECONDS)
        .From(engine::Vec::Zero)
        .SetEase(engine::Ease::InSine)
        .OnComplete(this, [this] { ShowHint(); });
}

void CrusherRewardChest::OnEnable()
{
    // A stay counts too, for a creature that had to wait here for another chest's popup to go.
    _subscriptions.Add(
        _wiring.collisionHandler->OnEnterTrigger.Subscribe(this, &CrusherRewardChest::OnTrigger_Handler));
    _subscriptions.Add(_wiring.collisionHandler->OnStayTrigger.Subscribe(this, &CrusherRewardChest::OnTrigger_Handler));
}

void CrusherRewardChest::OnDisable()
{
    _subscriptions.Clear();
}

void CrusherRewardChest::Initialize(int reward)
{
    _reward = reward;
    _wiring.gemsAmount->SetText(std::to_string(reward));
}

void CrusherRewardChest::ShowHint() const
{
    // The chest can be opened while it is still growing; a hint that came up afterwards would
    // point at a spent chest.
    if (_isOpened)
        return;
    _wiring.blob->SetActive(!_shouldShowArrow);
    _wiring.tutorialArrow->SetActive(_shouldShowArrow);
    if (_shouldShowArrow)
        ArrowMediator::Hide(ArrowToNextLevel::Instance());
}

void CrusherRewardChest::OnTrigger_Handler(engine::Collider& other)
{
    if (_isOpened || !other.GetComponent<CrusherCreaturePlayer>())
        return;
    auto& screens = Service<ScreenService>();
    auto* popup = dynamic_cast<DoubleCurrencyPopup*>(screens.GetPopup(UIPopupType::DOUBLE_CURRENCY));
    // Leaves _isOpened false, so a later stay event tries again once the popup is free.
    if (!popup || popup->IsBusy())
        return;

    // Set before anything else, as enter and stay share this handler and would otherwise open the
    // chest repeatedly.
    _isOpened = true;
    _wiring.tutorialArrow->SetActive(false);
    // Until the popup pays, the chest stays stored, and a game killed meanwhile finds it again.
    const int level = Service<CrusherLevelsMangerService>().CurrentLevelIndex();
    // Level and building are copied, because the chest may be destroyed and the level index may
    // have moved on before the callback runs.
    popup->Initialize(_reward, [level, building = _building] { CrusherUnopenedChests::Remove(level, building); });
    screens.ShowPopup(UIPopupType::DOUBLE_CURRENCY);
    _wiring.animator->SetTrigger(CHEST_OPEN_TRIGGER);
    StartCoroutine(Vanish());
}

engine::Routine CrusherRewardChest::Vanish()
{
    co_await engine::Seconds(_wiring.delayScale);
    const engine::Tween shrink = engine::Tween::Scale(Host(), 0.0f, _wiring.scaleTime).SetEase(engine::Ease::Linear);
    // With the default wiring the chest is gone about 1.3 seconds after opening: 1 standing and
    // 0.3 shrinking.
    co_await engine::Until([&] { return !shrink.IsActive(); });
    if (_shouldShowArrow)
        ArrowMediator::Show(ArrowToNextLevel::Instance());
    Host().Destroy();
}

} // namespace game
