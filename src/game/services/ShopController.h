#pragma once

#include "engine/scene/Component.h"
#include "game/config/ShopConfig.h"

#include <map>

namespace game {

/// The shop's three families of items.
ENGINE_ENUM(ShopItemType, Skin, Hats, Creatures);
/// The shop's three pages.
ENGINE_ENUM(PageType, Skin, Hat, Creatures);
/// When a purchase of the gift being earned starts its progress again: always, or only when no other gift is left to
/// earn.
enum class GiftProgressReset { IfLastGift, Always };

/// The coin shop's model: the owned items, the unlock prices, the level gift and the hat that levels carry. Every
/// change is written through to the preferences. It must be created before the player is spawned.
class ShopController final : public engine::Component {
public:
    struct Wiring {
        std::shared_ptr<ShopConfig> config;
    };
    explicit ShopController(Wiring wiring) : _wiring(std::move(wiring)) {}
    static engine::Ref<ShopController> Instance() { return _instance; }

    /// A promotional hat lies on the current level.
    static inline bool IsHaveHatOnLevel = false;
    /// The promotional hat that the player has picked up on the current level.
    static inline std::shared_ptr<ShopHatItemConfig> PickedHatItem;

    /// Loads the owned items. Only the first call does anything.
    void Init();
    const ShopConfig& Config() const { return *_wiring.config; }

    // Items

    /// The item of that identifier, owned or not; null when there is none of class T.
    template<class T = ShopItemConfig>
    std::shared_ptr<T> TryGetPurchasedItem(std::string_view id) const
    {
        const auto found = _map.find(id);
        return found == _map.end() ? nullptr : std::dynamic_pointer_cast<T>(found->second);
    }
    /// Makes the item owned, and charges nothing. A null item is ignored.
    void Purchase(std::shared_ptr<ShopItemConfig> item, GiftProgressReset reset);
    bool IsPurchased(const ShopItemConfig& item) const;
    bool IsAllItemsPurchased(ShopItemType type) const;
    static ShopItemType PageTypeToShopType(PageType type);

    // The price of a family's next random unlock

    int GetHatsPrice() const;
    int GetSkinsPrice() const;
    int GetCreaturesPrice() const;
    int GetPrice(ShopItemType type) const;
    /// Moves the family on to its next price.
    static void CountUnlock(ShopItemType type);

    // The level gift

    /// The index of the gift being earned.
    static int GiftID();
    static void SetGiftID(int id);
    /// The levels won towards it.
    static int GiftProgress();
    static void SetGiftProgress(int levels);
    /// In 0..1.
    float GetGiftProgress() const;
    bool HasGifts() const;
    bool IsGiftReady() const;
    /// May be null.
    std::shared_ptr<ShopItemCreatureConfig> GetCurrentGiftConfig();
    /// Owns and selects the current gift.
    void TakeGift();
    /// Goes on to the next gift without taking this one.
    void SkipGif();
    /// Moves on from an owned gift to the next that is not.
    void TryPickAnotherGiftID();
    /// Sets the gift counters for a developer's jump to a level, counted from 1.
    void RefreshGiftCounters(int levelNumber);

    // The promotional hat

    static int CurrentHatIndex();
    static void SetCurrentHatIndex(int index);
    /// The hat that a level should carry: the first from the current index on that is not owned, or null.
    std::shared_ptr<ShopHatItemConfig> GetActualHatConfig();
    void SkipActualHatConfig();

private:
    void OnCreate() override;
    void LoadPurchases();
    void SavePurchases() const;
    int ValidHatIndex() const;

    static inline engine::Ref<ShopController> _instance;
    Wiring _wiring;
    std::vector<std::shared_ptr<ShopItemConfig>> _purchsedItems; ///< In order of purchase; an item may repeat.
    std::map<std::string, std::shared_ptr<ShopItemConfig>, std::less<>> _map;
    bool _isInitialized = false;
};

} // namespace game
