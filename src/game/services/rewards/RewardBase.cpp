/*
 * Reads the chest's rewards from records, decides which may be offered and pays them out. A plain
 * currency reward pays at once; the others go through ClaimForAd, which pays from the ad's
 * callback. Hats and creatures then share HandOver, which buys the item and passes the completion
 * callback on to a popup.
 */
#include "game/services/rewards/RewardBase.h"

#include "engine/canvas/Sprite.h"
#include "game/common/Constants.h"
#include "game/hub/ServicesHubBase.h"
#include "game/player/TinyPlayerData.h"
#include "game/services/AdsService.h"
#include "game/services/ShopController.h"
#include "game/services/analytics/HalvorenSDKExtensions.h"
#include "game/services/rewards/IRewardSlotsPanel.h"
#include "game/services/rewards/IWonItemPopup.h"
#include "game/services/screens/ScreenService.h"

namespace game {

namespace {

/// Without a rewarded ad ready, nothing happens; the tap on the slot is not reported as a rewarded click.
void ClaimForAd(RewardBase& reward, engine::Action pay)
{
    AdsService& ads = Service<AdsService>();
    const std::string placement = Constants::Placements::Rewarded::COMPLETE_CHEST_REWARD;
    if (!ads.IsCanShowRewarded(placement))
        return;
    ads.ShowRewarded(placement, engine::Bind(reward, [&reward, pay = std::move(pay)] {
                         // The slot counts as opened only when the ad's callback runs, just before
                         // payment.
                         HalvorenSDKExtensions::NotifyRewardSlotOpened(reward.Index);
                         pay();
                     }));
}

/// Puts the slots away, owns the item, and presents it in the popup of that kind.
template<class Subject>
void HandOver(std::shared_ptr<ShopItemConfig> item, UIPopupType popupType, const Subject& subject,
              const engine::Action& onComplete)
{
    ScreenService& screens = Service<ScreenService>();
    if (auto* slotsPanel = dynamic_cast<IRewardSlotsPanel*>(screens.CurrentPanel()))
        slotsPanel->HideSlots();
    // Owned before the popup is shown, so the item does not depend on how the popup is closed. The
    // reset mode restarts the gift's progress only if no other gift is left to earn.
    ShopController::Instance()->Purchase(std::move(item), GiftProgressReset::IfLastGift);

    // The cast matches only a popup for this very Subject: the reward itself for a hat, the shop
    // item for a creature. The popup gets its subject before it is shown.
    if (auto* popup = dynamic_cast<IWonItemPopup<Subject>*>(screens.GetPopup(popupType)))
        popup->Initialize(subject, onComplete);
    screens.ShowPopup(popupType);
}

} // namespace

void RewardBase::Read(engine::RecordReader& read)
{
    read("Icon", Icon);
    read("Type", Type);
}

void AmountReward::Read(engine::RecordReader& read)
{
    RewardBase::Read(read);
    read.Required("Currency", Currency);
    read.Required("Amount", Amount);
}

void CurrencyReward::Claim(engine::Action onComplete)
{
    // No ad is involved here, so the claim reports the slot itself, which ClaimForAd does for the
    // other rewards.
    HalvorenSDKExtensions::NotifyRewardSlotOpened(Index);
    TinyPlayerData::AddCurrency(Currency, Amount, CurrencyNotice::Silent);
    onComplete();
}

void GreatCurrencyReward::Claim(engine::Action onComplete)
{
    ClaimForAd(*this, [this, onComplete = std::move(onComplete)] {
        TinyPlayerData::AddCurrency(Currency, Amount, CurrencyNotice::Announced);
        onComplete();
    });
}

bool HatReward::CanBeOffered(ShopController& shop) const
{
    const std::shared_ptr<ShopHatItemConfig>& picked = ShopController::PickedHatItem;
    // A hat picked up on the level is not owned yet, so it is ruled out separately, by its ID.
    return !shop.IsPurchased(*HatConfig) && (!picked || picked->ID != HatConfig->ID);
}

void HatReward::Claim(engine::Action onComplete)
{
    ClaimForAd(*this, [this, onComplete = std::move(onComplete)] {
        HandOver(HatConfig, UIPopupType::WON_HAT_REWARD, *this, onComplete);
    });
}

void HatReward::Read(engine::RecordReader& read)
{
    read.Required("HatConfig", HatConfig);
    // The item's icon is set first as the default, so that an Icon in the record, read next, can
    // replace it.
    Icon = HatConfig->Icon;
    RewardBase::Read(read);
}

bool CreatureReward::CanBeOffered(ShopController& shop) const
{
    // True when one more level completes the gift: with a target of 5, a progress of 4 gives 4 + 1
    // == 5, and no creature is offered.
    const bool completesGift = ShopController::GiftProgress() + 1 == shop.Config().GiftCompleteLevelsTarget;
    // The current gift is compared by pointer, so it must be the same config object; a null gift
    // rules nothing out.
    return !shop.IsPurchased(*ShopItemCreature) && ShopItemCreature != shop.GetCurrentGiftConfig() && !completesGift;
}

void CreatureReward::Claim(engine::Action onComplete)
{
    ClaimForAd(*this, [this, onComplete = std::move(onComplete)] {
        HandOver(ShopItemCreature, UIPopupType::WON_SKIN_REWARD, *ShopItemCreature, onComplete);
    });
}

void CreatureReward::Read(engine::RecordReader& read)
{
    // Must be read first, since the default icon is taken from the creature it loads.
    read.Required("ShopItemCreature", ShopItemCreature);
    Icon = ShopItemCreature->Icon;
    RewardBase::Read(read);
}

} // namespace game
