#pragma once

// The popups that present a hat or a creature won from the reward slots.

#include "game/services/rewards/IWonItemPopup.h"
#include "game/ui/popups/PopupRewardBase.h"

namespace game {

struct HatReward;
struct ShopItemCreatureConfig;

/// The item is owned already; the player only chooses whether to wear it from the next level on.
class WonItemPopup : public PopupRewardBase {
protected:
    using PopupRewardBase::PopupRewardBase;

    /// `onComplete` runs once, when the popup is hidden.
    void SetItem(std::string id, engine::Action onComplete);
    const std::string& ItemId() const { return _itemId; }
    void OnHide() override;

private:
    /// A scene that is being left has no level to go on with.
    void OnDisable() override;

    std::string _itemId;
    engine::Action _onComplete;
};

class WonHatPopup final : public WonItemPopup, public IWonItemPopup<HatReward> {
public:
    struct Wiring {
        PopupRewardBase::Wiring reward;
        engine::Ref<engine::Image> hatIcon;
    };
    explicit WonHatPopup(Wiring wiring) : WonItemPopup(wiring.reward), _wiring(wiring) {}

    void Initialize(const HatReward& reward, engine::Action onComplete) override;

private:
    void Claim() override;

    Wiring _wiring;
};

class WonCreaturePopup final : public WonItemPopup, public IWonItemPopup<ShopItemCreatureConfig> {
public:
    explicit WonCreaturePopup(Wiring wiring) : WonItemPopup(wiring) {}

    void Initialize(const ShopItemCreatureConfig& creature, engine::Action onComplete) override;

private:
    void OnShow() override;
    void OnHide() override;
    void Claim() override;
};

} // namespace game
