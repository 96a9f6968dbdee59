/*
 * Checks how the shop controller keeps purchases, gift counters and the promotional hat in the
 * stored player data, and how the rare reward slot depends on the same state. A small config built
 * in code lets the tests name exact items and indexes. A controller has to be opened before
 * anything is bought, because purchases go through its shared instance. Opening another one makes
 * it read the stored record afresh.
 */
#include "game/services/ShopController.h"

#include "engine/storage/Preferences.h"
#include "game/player/TinyPlayerData.h"
#include "game/ui/rewards/RewardSlotsController.h"
#include "support/EngineTest.h"

#include <set>

namespace game {
namespace {

using engine::Preferences;
using Data = TinyPlayerData;

template<class Item>
std::vector<std::shared_ptr<Item>> Items(std::initializer_list<const char*> ids)
{
    std::vector<std::shared_ptr<Item>> items;
    // emplace_back returns a reference to the new pointer, so the ID is set on the item already in
    // the list.
    for (const char* id : ids)
        items.emplace_back(std::make_shared<Item>())->ID = id;
    return items;
}

class ShopControllerTest : public test::EngineTest {
protected:
    ShopControllerTest()
    {
        _config->Skins = Items<ShopItemCreatureConfig>({"Snake 1", "A", "B"});
        _config->Hats = Items<ShopHatItemConfig>({"H0", "H1", "H2", "H3"});
        _config->DefaultCreature = _config->Skins[0];
        // C is in no family.
        _config->CreatureGifts = {_config->Skins[1], _config->Skins[2], Items<ShopItemCreatureConfig>({"C"})[0]};
        // A type of its own for C, so that a test can tell that the selected type was looked up
        // among the gifts as well as the skins.
        _config->CreatureGifts[2]->Type = CreatureType::Dragon;
        _config->UnlockSkinsPrices = {100, 200};
    }

    ShopController& Open() { return engine::GameObject::Create("Shop").AddComponent<ShopController>({_config}); }
    static void Own(std::initializer_list<const char*> ids)
    {
        ShopController& shop = *ShopController::Instance();
        // IDs go through the controller's lookup, so an unknown one such as "nothing" reaches
        // Purchase as well and must leave the record unchanged.
        for (const char* id : ids)
            shop.Purchase(shop.TryGetPurchasedItem(id), GiftProgressReset::IfLastGift);
    }

    std::shared_ptr<ShopConfig> _config = std::make_shared<ShopConfig>();
};

TEST_F(ShopControllerTest, StoresPurchasesInOrderAndRestoresThem)
{
    Open();
    EXPECT_EQ(Data::PurchasesJSON(), R"({"Items":["Snake 1"]})");
    Own({"H1", "C", "H1", "nothing"});
    // The record is a plain list in order of purchase: buying H1 twice stores it twice.
    EXPECT_EQ(Data::PurchasesJSON(), R"({"Items":["Snake 1","H1","C","H1"]})");

    // "gone" matches no item in the config, so it is missing from the record written after the
    // next purchase.
    Data::SetPurchasesJSON(R"({"Items":["Snake 1","gone","C"]})");
    // With no creature name stored, the selection is taken from the skin name instead, which is
    // why C ends up selected.
    Preferences::DeleteKey("SelectedCreatureName");
    Data::SetSelectedSkinName("C");
    Open();
    Own({"H0"});
    EXPECT_EQ(Data::PurchasesJSON(), R"({"Items":["Snake 1","C","H0"]})");
    EXPECT_EQ(Data::SelectedCreatureName(), "C");
    EXPECT_EQ(_config->SelectedCreatureType(), CreatureType::Dragon);
}

TEST_F(ShopControllerTest, KeepsACopyOfARecordThatItCannotRead)
{
    // Text cut off in the middle, a list instead of an object, and a number instead of a list.
    // Each falls back to the default creature, and B loses its selection as it is no longer owned.
    for (const char* text : {R"({"Items":["Sna)", "[]", R"({"Items":3})"}) {
        Data::SetPurchasesJSON(text);
        Data::SetSelectedCreatureName("B");
        EXPECT_TRUE(Open().IsPurchased(*_config->DefaultCreature));
        EXPECT_EQ(Data::SelectedCreatureName(), "Snake 1");
        // The unreadable text is kept under a second key, so replacing the record does not lose
        // it.
        EXPECT_EQ(Preferences::GetString("PurchasesJSON_Invalid"), text);
    }
}

TEST_F(ShopControllerTest, GiftsGoRoundUntilAllAreOwned)
{
    ShopController& shop = Open();
    ShopController::SetGiftProgress(7);
    EXPECT_EQ(shop.GetGiftProgress(), 1);
    // B is owned, so skipping A goes straight to C, and the next skip wraps round to A.
    Own({"B"});
    shop.SkipGif();
    EXPECT_EQ(shop.GetCurrentGiftConfig()->ID, "C");
    EXPECT_FALSE(shop.IsGiftReady());
    shop.SkipGif();
    EXPECT_EQ(shop.GetCurrentGiftConfig()->ID, "A");

    // Buying the gift passes its progress on to the next one; taking it does not.
    ShopController::SetGiftProgress(3);
    Own({"A"});
    // Buying A moves the gift on to index 2, since B at index 1 is already owned.
    EXPECT_EQ(ShopController::GiftID(), 2);
    EXPECT_EQ(ShopController::GiftProgress(), 3);
    EXPECT_EQ(shop.GetSkinsPrice(), 100);
    shop.TakeGift();
    EXPECT_EQ(Data::SelectedCreatureName(), "C");
    EXPECT_EQ(ShopController::GiftProgress(), 0);
    EXPECT_FALSE(shop.HasGifts());
    // Purchases left the price at the first entry, 100. Taking the gift counts as an unlock and
    // moves it to 200; one more unlock runs past the two entries and gives 4500.
    EXPECT_EQ(shop.GetSkinsPrice(), 200);
    ShopController::CountUnlock(ShopItemType::Skin);
    EXPECT_EQ(shop.GetSkinsPrice(), 4500);

    ShopController::SetGiftID(9);
    // An index past the three gifts gives null, not an exception.
    EXPECT_EQ(shop.GetCurrentGiftConfig(), nullptr);
}

TEST_F(ShopControllerTest, ALevelJumpSetsTheGiftCounters)
{
    ShopController& shop = Open();
    // Each entry holds the level jumped to, then the expected gift index and progress.
    for (const auto& [level, id, progress] : {std::tuple(11, 2, 0), {8, 1, 1}, {1, 0, 0}}) {
        shop.RefreshGiftCounters(level);
        EXPECT_EQ(std::pair(ShopController::GiftID(), ShopController::GiftProgress()), std::pair(id, progress));
    }
}

TEST_F(ShopControllerTest, ThePromotionalHatIsTheNextOneNotOwned)
{
    ShopController& shop = Open();
    Own({"H0", "H3"});
    // H1 and H2 are left. A stored 2 stands; 3 is owned, so the search wraps past the owned 0 to
    // 1; 17 and -1 lie outside the list and also end at 1.
    for (const auto& [stored, offered] : {std::pair(2, 2), {3, 1}, {0, 1}, {17, 1}, {-1, 1}}) {
        ShopController::SetCurrentHatIndex(stored);
        EXPECT_EQ(shop.GetActualHatConfig(), _config->Hats.at(static_cast<std::size_t>(offered))) << stored;
        // Asking for the hat also writes the index found back to the store.
        EXPECT_EQ(ShopController::CurrentHatIndex(), offered);
    }
    ShopController::SetCurrentHatIndex(3);
    shop.SkipActualHatConfig();
    // Skipping moves one place on and wraps, without checking ownership: index 0 is H0, which is
    // owned. The next query does that check.
    EXPECT_EQ(ShopController::CurrentHatIndex(), 0);

    Own({"H1", "H2"});
    EXPECT_EQ(shop.GetActualHatConfig(), nullptr);
    _config->Hats.clear();
    EXPECT_EQ(shop.GetActualHatConfig(), nullptr);
}

TEST_F(ShopControllerTest, TheRareSlotOffersOnlyWhatThePlayerCanStillWin)
{
    Open();
    // The null rare entry must be passed over: names has no key for it, so drawing it would make
    // names.at throw.
    RewardsConfig rewards{.CommonRewards = {std::make_shared<CurrencyReward>()},
                          .RareRewards = {nullptr},
                          .SecondSlotRewards = {std::make_shared<CurrencyReward>()}};
    std::map<std::shared_ptr<RewardBase>, std::string> names{{rewards.CommonRewards[0], "common"}};
    for (const auto& hat : _config->Hats) {
        auto reward = std::make_shared<HatReward>();
        reward->HatConfig = hat;
        names[rewards.RareRewards.emplace_back(reward)] = hat->ID;
    }
    for (const auto& skin : _config->Skins) {
        auto reward = std::make_shared<CreatureReward>();
        reward->ShopItemCreature = skin;
        names[rewards.RareRewards.emplace_back(reward)] = skin->ID;
    }
    const auto offered = [&] {
        std::set<std::string> seen;
        // The drawn set is compared exactly, so enough draws are needed to see each candidate.
        // With two equally likely ones, the odds of missing either are 1 in 2 to the power 99.
        for (int i = 0; i < 100; ++i) {
            const RewardsConfig::List drawn = RewardSlotsController::SelectRewards(rewards, 3);
            EXPECT_EQ(drawn.at(0), rewards.CommonRewards[0]);
            EXPECT_EQ(drawn.at(2), rewards.SecondSlotRewards[0]);
            seen.insert(names.at(drawn[1]));
        }
        return seen;
    };

    Own({"H0", "H1"});
    ShopController::PickedHatItem = _config->Hats[2];
    // H2 is held back as the picked hat, Snake 1 is owned, and A is the current gift, which leaves
    // H3 and B. At gift progress 4 the creature drops out too, and once H3 is owned a common
    // reward fills the slot.
    EXPECT_EQ(offered(), (std::set<std::string>{"H3", "B"}));
    ShopController::SetGiftProgress(4);
    EXPECT_EQ(offered(), (std::set<std::string>{"H3"}));
    Own({"H3"});
    EXPECT_EQ(offered(), (std::set<std::string>{"common"}));
}

} // namespace
} // namespace game
