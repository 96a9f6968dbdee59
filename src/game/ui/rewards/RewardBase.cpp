/*
 * Reads the rewards from their records, decides which items may be offered, and pays them. Plain
 * currency is paid at once, while the other kinds go through ClaimForAd and are paid from the ad's
 * callback. Hats and creatures then go through HandOver, which buys the item and opens its popup.
 * The completion given to Claim is called directly for currency and handed to the popup for items.
 */
#include "game/ui/rewards/RewardBase.h"

#include "engine/canvas/Sprite.h"
#include "game/common/Constants.h"
#include "game/hub/ServicesHubBase.h"
#include "game/player/TinyPlayerData.h"
#include "game/services/ShopController.h"
#include "game/services/analytics/HalvorenSDKExtensions.h"
#include "game/services/screens/ScreenService.h"
#include "game/ui/panels/UIGamePlayPanel.h"
#include "game/ui/popups/WonItemPopups.h"
#include "game/ui/screens/AdPrompts.h"

namespace game {

namespace {

// Runs `pay` from the ad's reward callback, so a claim whose ad does not reward changes nothing
// and can be made again. The slot is reported as opened at that moment, not at the tap.
void ClaimForAd(RewardBase& reward, engine::Action pay)
{
    TryShowRewardedAd(Constants::Placements::Rewarded::COMPLETE_CHEST_REWARD, ClickReport::Skip,
                      engine::Bind(reward, [&reward, pay = std::move(pay)] {
                          HalvorenSDKExtensions::NotifyRewardSlotOpened(reward.Index);
                          pay();
                      }));
}

/// Puts the slots away, owns the item, and presents it in the popup of that kind.
template<class Popup, class Subject>
void HandOver(std::shared_ptr<ShopItemConfig> item, UIPopupType popupType, const Subject& subject,
              const engine::Action& onComplete)
{
    ScreenService& screens = Service<ScreenService>();
    if (auto* gameplay = dynamic_cast<UIGamePlayPanel*>(screens.CurrentPanel()))
        gameplay->HideSlots();
    // The item is bought before its popup is shown, so owning it does not depend on how the popup
    // is closed.
    ShopController::Instance()->Purchase(std::move(item), GiftProgressReset::IfLastGift);

    // The popup gets its subject and the completion before it is shown.
    if (auto* popup = dynamic_cast<Popup*>(screens.GetPopup(popupType)))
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
    HalvorenSDKExtensions::NotifyRewardSlotOpened(Index);
    // The currency is added before onComplete, so the slot's flight to the counter starts with the
    // amount already owned.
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
    // The picked hat may be null, and then only the purchase check counts. Hats are compared by
    // ID, so another config object with the same ID is refused too.
    const std::shared_ptr<ShopHatItemConfig>& picked = ShopController::PickedHatItem;
    return !shop.IsPurchased(*HatConfig) && (!picked || picked->ID != HatConfig->ID);
}

void HatReward::Claim(engine::Action onComplete)
{
    ClaimForAd(*this, [this, onComplete = std::move(onComplete)] {
        HandOver<WonHatPopup>(HatConfig, UIPopupType::WON_HAT_REWARD, *this, onComplete);
    });
}

void HatReward::Read(engine::RecordReader& read)
{
    read.Required("HatConfig", HatConfig);
    // The item's own icon is set first, so that an Icon in the record, read after it, can replace
    // it.
    Icon = HatConfig->Icon;
    RewardBase::Read(read);
}

bool CreatureReward::CanBeOffered(ShopController& shop) const
{
    // A creature is held back when one more step would complete the gift. With a target of 5, that
    // is at a progress of 4.
    const bool completesGift = ShopController::GiftProgress() + 1 == shop.Config().GiftCompleteLevelsTarget;
    return !shop.IsPurchased(*ShopItemCreature) && ShopItemCreature != shop.GetCurrentGiftConfig() && !completesGift;
}

void CreatureReward::Claim(engine::Action onComplete)
{
    ClaimForAd(*this, [this, onComplete = std::move(onComplete)] {
        HandOver<WonCreaturePopup>(ShopItemCreature, UIPopupType::WON_SKIN_REWARD, *ShopItemCreature, onComplete);
    });
}

void CreatureReward::Read(engine::RecordReader& read)
{
    read.Required("ShopItemCreature", ShopItemCreature);
    Icon = ShopItemCreature->Icon;
    RewardBase::Read(read);
}

} // namespace game
