#pragma once

// The rewards of the finish chest.

#include "engine/assets/Assets.h"
#include "engine/core/Object.h"

namespace engine {
class Sprite;
}

namespace game {

enum class CurrencyType;
class ShopController;
struct ShopHatItemConfig;
struct ShopItemCreatureConfig;

ENGINE_ENUM(RewardType, Common, Rare);

/// One entry of the rewards configuration, shared by every screen that draws it.
struct RewardBase : engine::Object {
    std::shared_ptr<engine::Sprite> Icon; ///< For an item of the shop, by default its own.
    RewardType Type = RewardType::Common;
    int Index = 0; ///< The slot that drew it last.

    void Initialize(int index) { Index = index; }
    /// What the asset files call the class: in a reward's "Class", and as the key of its slot's template.
    virtual std::string_view ClassName() const = 0;
    /// Whether the rare slot may hold the reward now.
    virtual bool CanBeOffered(ShopController& /*shop*/) const { return true; }
    /// Pays the reward. When that takes an ad and the ad does not reward, nothing happens.
    virtual void Claim(engine::Action onComplete) = 0;
    virtual void Read(engine::RecordReader& read);
};

/// Base of the two rewards that are an amount of a currency.
struct AmountReward : RewardBase {
    CurrencyType Currency{};
    int Amount = 0;

    void Read(engine::RecordReader& read) override;
};

struct CurrencyReward final : AmountReward {
    std::string_view ClassName() const override { return "CurrencyReward"; }
    void Claim(engine::Action onComplete) override;
};

/// A large amount, for an ad.
struct GreatCurrencyReward final : AmountReward {
    std::string_view ClassName() const override { return "GreatCurrencyReward"; }
    void Claim(engine::Action onComplete) override;
};

/// A hat, for an ad. The claim is complete when its popup has been closed.
struct HatReward final : RewardBase {
    std::shared_ptr<ShopHatItemConfig> HatConfig;

    std::string_view ClassName() const override { return "HatReward"; }
    bool CanBeOffered(ShopController& shop) const override;
    void Claim(engine::Action onComplete) override;
    void Read(engine::RecordReader& read) override;
};

/// A creature or skin, for an ad. The claim is complete when its popup has been closed.
struct CreatureReward final : RewardBase {
    std::shared_ptr<ShopItemCreatureConfig> ShopItemCreature;

    std::string_view ClassName() const override { return "CreatureReward"; }
    bool CanBeOffered(ShopController& shop) const override;
    void Claim(engine::Action onComplete) override;
    void Read(engine::RecordReader& read) override;
};

} // namespace game
