// What the game takes for granted in its configuration: an entry for every id, and lists that fit each other.

#include "content/Content.h"
#include "content/creatures/CreatureKind.h"
#include "content/levels/FoodTemplates.h"
#include "content/levels/PathFinish.h"
#include "content/levels/Road.h"
#include "engine/canvas/Sprite.h"
#include "engine/physics/Collider.h"
#include "engine/render/Texture.h"
#include "engine/window/Window.h"
#include "game/common/Constants.h"
#include "game/config/CounterNProgressBarConfig.h"
#include "game/config/CreatureFoodConfig.h"
#include "game/config/CrusherEnemiesConfig.h"
#include "game/config/CustomizationConfig.h"
#include "game/config/GameConfig.h"
#include "game/config/NotificationConfig.h"
#include "game/config/ShopConfig.h"
#include "game/config/SlotsConfig.h"
#include "game/config/UpgradesConfig.h"
#include "game/run/level/StyleConfig.h"
#include "game/run/tutorial/TutorialElement.h"
#include "game/services/rewards/RewardBase.h"
#include "game/services/rewards/RewardsConfig.h"
#include "game/ui/shop/UISwipeGalleryPage.h"
#include "support/EngineTest.h"

#include <set>

namespace content {
namespace {

namespace Configs = game::Constants::Paths::Configs;
using engine::Assets;
using engine::EnumValues;
using engine::NameOf;
using game::CreatureType;
using game::HatType;

class TablesTest : public test::EngineTest {
protected:
    // The two members below have initialisers, which run before this body does. Loading them
    // therefore must not depend on the registration.
    TablesTest() { RegisterAll(); }

    /// Every creature and skin that can be selected.
    std::set<std::shared_ptr<game::ShopItemCreatureConfig>> Selectable() const
    {
        // The set compares pointers, not ids. An item listed among both skins and creatures
        // appears once, while two separate items with the same ID both stay in, which is what lets
        // the uniqueness check find them. The order follows addresses and may differ from run to
        // run.
        std::set items(shop->Skins.begin(), shop->Skins.end());
        items.insert(shop->Creatures.begin(), shop->Creatures.end());
        return items;
    }

    const std::shared_ptr<game::GameConfig> config = Assets::Load<game::GameConfig>(Configs::GAME_CONFIG);
    const std::shared_ptr<game::ShopConfig> shop = Assets::Load<game::ShopConfig>(Configs::SHOP_CONFIG);
};

/// A hundred by a hundred of its pixels.
std::vector<engine::ColorBytes> SampleOf(const engine::Sprite& sprite)
{
    // Every picture yields 10,000 samples whatever its size, so the lists of two icons can be
    // compared directly. They run row by row and begin with the pixel at (0, 0).
    const auto texture = sprite.MakePicture();
    std::vector<engine::ColorBytes> pixels;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            // The fraction is cut off, which keeps the position inside the picture: at a width of
            // 256, x = 50 reads column 128 and x = 99 reads column 253.
            const glm::ivec2 at(engine::Vector2(x, y) / 100.0f * texture->Size());
            pixels.push_back(engine::ToBytes(texture->Pixel(at.x, at.y)));
        }
    }
    return pixels;
}

TEST_F(TablesTest, EverySelectableIdIsUniqueAndInEveryTable)
{
    const auto& counters = *Assets::Load<game::CounterNProgressBarConfig>(Configs::COUNTER_N_PROGRESSBAR_CONFIG);
    const auto foods = FoodTable();
    std::set<std::string> ids;
    for (const auto& item : Selectable()) {
        SCOPED_TRACE(item->ID);
        // insert reports false in second when the ID is already there.
        EXPECT_TRUE(ids.insert(item->ID).second);
        // The entry is tested before its sprite is read, so an ID without an entry fails the check
        // instead of following a null pointer. The food table below is read in the same order.
        EXPECT_TRUE(counters[item->ID] && counters[item->ID]->ProgressBarSprite);
        EXPECT_TRUE((*foods)[item->ID] && engine::Template::Exists((*foods)[item->ID]->Food.Path()));
        EXPECT_TRUE(shop->CreaturesPreview[item->ID]);
        EXPECT_TRUE(config->CustomizationConfig->GetAnimalByType(item->Type));
    }
    // Each ID was found above, so equal sizes mean that the table holds no entry beyond those that
    // can be selected. This has to stand before the loop over the hats, which adds their IDs to
    // the same set.
    EXPECT_EQ(counters.CounterNProgressBarDatas.size(), ids.size());
    // Hats share one space of IDs with creatures and skins, so a hat may not reuse the ID of a
    // creature either.
    for (const auto& hat : shop->Hats)
        EXPECT_TRUE(ids.insert(hat->ID).second && hat->Prefab && hat->HatLevelPrefab) << hat->ID;

    // A gift that no family lists would be gone at the next start.
    EXPECT_FALSE(shop->CreatureGifts.empty());
    for (const auto& gift : shop->CreatureGifts)
        EXPECT_TRUE(Selectable().contains(gift)) << gift->ID;
    EXPECT_EQ(shop->DefaultCreature->ID, "Snake 1");
    // Pointers are compared here: the first skin has to be the very object that is the default,
    // not merely one with an equal ID.
    EXPECT_EQ(shop->Skins.at(0), shop->DefaultCreature);
    EXPECT_LE(std::max({shop->Skins.size(), shop->Creatures.size(), shop->Hats.size()}), 18u) << "a page's two grids";
}

TEST_F(TablesTest, NoGridOfTheShopIsMostlyEmpty)
{
    // A family of four or fewer is laid out two by two; any other fills grids of nine in order.
    constexpr std::size_t cells = game::UISwipeGalleryPage::GRID_MAX;
    const std::pair<const char*, std::size_t> families[] = {
        {"Skins", shop->Skins.size()}, {"Creatures", shop->Creatures.size()}, {"Hats", shop->Hats.size()}};
    for (const auto& [family, count] : families) {
        // Counts the items on the last grid in the range 1 to 9, so that a full grid gives 9 and
        // not 0. Fourteen items leave 5, and 10 > 9 passes; thirteen leave 4, and 8 > 9 fails.
        // Zero is taken apart first, since count is unsigned and count - 1 would wrap round.
        const std::size_t onLastGrid = count == 0 ? 0 : (count - 1) % cells + 1;
        EXPECT_TRUE(count <= 4 || 2 * onLastGrid > cells) << family << ": " << onLastGrid << " of " << cells;
    }
}

TEST_F(TablesTest, EveryKindAndEveryHatIsSoldAndEachHatIsPosedOnceOnEachHead)
{
    for (const CreatureType type : EnumValues<CreatureType>()) {
        const auto kind = CreatureKind::Load(type);
        // A kind may be sold in several variants, hence at least one, whereas each hat has to be
        // in the shop exactly once.
        EXPECT_GE(std::ranges::count(shop->Creatures, type, &game::ShopItemCreatureConfig::Type), 1) << NameOf(type);
        // Two truths are compared, so this fails both when another kind turns up among the skins
        // and when no snake does.
        EXPECT_EQ(std::ranges::count(shop->Skins, type, &game::ShopItemCreatureConfig::Type) > 0,
                  type == CreatureType::Snake)
            << "a skin's price must not buy another kind of creature";
        // A creature and its hatchling carry separate lists of hats. A new hat needs one entry in
        // both lists of every kind: with none it has no pose, and with two it is unclear which one
        // applies.
        for (const CreatureKind& wearer : {*kind, kind->Hatchling()})
            for (const HatType hat : EnumValues<HatType>())
                EXPECT_EQ(std::ranges::count(wearer.hats, hat, &game::HatSettings::Type), 1)
                    << NameOf(hat) << " on " << wearer.head;
    }
    for (const HatType hat : EnumValues<HatType>())
        EXPECT_EQ(std::ranges::count(shop->Hats, hat, &game::ShopHatItemConfig::Type), 1) << NameOf(hat);
}

TEST_F(TablesTest, EveryItemHasAnIconOfItsOwnThatFillsItsFrame)
{
    const engine::Window window({.width = 16, .height = 16, .isOffscreen = true});
    std::vector<std::shared_ptr<game::ShopItemConfig>> items(shop->Hats.begin(), shop->Hats.end());
    // Hats and selectable items are gathered under their common base, so that an icon shared
    // between a hat and a creature is noticed too.
    std::ranges::copy(Selectable(), std::back_inserter(items));
    std::set<std::vector<engine::ColorBytes>> icons;
    for (const auto& item : items) {
        SCOPED_TRACE(item->ID);
        // Fatal, unlike the checks that follow, because the next line dereferences the icon.
        ASSERT_TRUE(item->Icon);
        const std::vector<engine::ColorBytes> icon = SampleOf(*item->Icon);
        const auto isOpaque = [](const engine::ColorBytes& pixel) { return pixel[3] == 255; };
        // More than an eighth of the samples must be fully opaque: at 10,000 samples 1250 is too
        // few and 1251 is enough.
        EXPECT_GT(std::ranges::count_if(icon, isOpaque), std::ssize(icon) / 8);
        // The sample at (0, 0) must let something through, which a picture with a filled, square
        // background would not.
        EXPECT_FALSE(isOpaque(icon.front()));
        // The samples themselves are the key, so two icon files with different names but the same
        // look count as a duplicate.
        EXPECT_TRUE(icons.insert(icon).second);
    }
}

TEST_F(TablesTest, EveryEnumerationHasItsEntries)
{
    // The count is compared with a truth that converts to 1 or 0: each real place has exactly one
    // entry, and None has no entry at all.
    for (const auto place : EnumValues<game::VibrationPlaceType>())
        EXPECT_EQ(std::ranges::count(config->VibrationConfig.VibrationPlaces, place,
                                     &game::VibrationConfig::VibrationPlace::VibrationPlaceType),
                  place != game::VibrationPlaceType::None)
            << NameOf(place);
    for (const auto mode : EnumValues<game::GameType>())
        EXPECT_FALSE(config->NotificationConfig->Settings[mode].Notifications.empty()) << NameOf(mode);
    for (const auto size : EnumValues<game::EnemyType>())
        EXPECT_TRUE(Assets::Load<game::CrusherEnemiesConfig>(Configs::CRUSHER_ENEMIES_CONFIG)->GetEnemy(size));
    for (const auto state : EnumValues<game::SecondFinishStateType>())
        EXPECT_TRUE(config->SecondFinishConfig.GetCamerasConfigByType(state)) << NameOf(state);

    const auto rewards = Assets::Load<game::RewardsConfig>(Configs::FINISH_CHEST_REWARDS_CONFIG);
    const auto slots = Assets::Load<game::SlotsConfig>(Configs::FINISH_SLOTS_CONFIG);
    // Slots are keyed by the class name of the reward. Putting a reward of a new class into one of
    // these lists calls for a slot under that name.
    for (const auto* list : {&rewards->CommonRewards, &rewards->RareRewards, &rewards->SecondSlotRewards}) {
        EXPECT_FALSE(list->empty());
        for (const auto& reward : *list)
            EXPECT_TRUE(slots->Slots.contains(std::string(reward->ClassName()))) << reward->ClassName();
    }
}

// The speed curves at the end are read at 101 points, from 0 to 1 with both ends included, and the
// first value that is not above 0 ends the test.
TEST_F(TablesTest, TheListsFitTheFinishesAndTheMenu)
{
    for (const auto& levels :
         {config->BaseLevels, config->LoopLevels, config->BaseCrusherLevels, config->LoopCrusherLevels})
        EXPECT_GT(levels->Length(), 0);
    EXPECT_EQ(config->StyleConfig.LevelsToNextStyle, 5) << "the marks of the menu's bar";
    // Guid() serves here as the path to load the style from. Each style needs a circle material
    // for every cylinder of the finish; more than that does no harm.
    for (const auto& style : config->StyleConfig.Styles)
        EXPECT_GE(std::ssize(Assets::Load<game::StyleConfig>(style.Guid())->FinisBlockhMaterial.CircleMaterials),
                  PathFinish::CYLINDERS)
            << style.Guid();

    const game::MiniGamesConfig& games = config->MiniGamesConfig;
    EXPECT_EQ(games.CompleteScreenSettings.Values.size(), 5u);
    EXPECT_EQ(games.SecondFinishSettings.Values.size(), 5u);

    const game::SecondFinishConfig& pillars = config->SecondFinishConfig;
    const auto upgrades = Assets::Load<game::UpgradesConfig>(Configs::UPGRADES_CONFIG);
    EXPECT_FALSE(pillars.FinishInitialHealthPoints.empty());
    EXPECT_FALSE(upgrades->RewardUpgradesValues.empty());
    // Strictly fewer: with a maximum of 5, four prices pass and five fail.
    EXPECT_LT(std::ssize(upgrades->ProjectilesCountUpgradesPrices), pillars.MaxBirfucationUpgradesCount);
    // The order must be ascending by percentage. Equal neighbours pass, and so does an empty list.
    EXPECT_TRUE(std::ranges::is_sorted(pillars.BossStatesOnPath, {}, &game::BossState::PathCompletionPercent));

    // At a speed of 0 a ride would never end.
    for (const engine::Curve* speed :
         {&config->FinishConfig.ForwardSpeedMultiplier, &config->FinishConfig.ReverseSpeedMultiplier,
          &config->SecondFinishConfig.ForwardSpeedMultiplier})
        for (int percent = 0; percent <= 100; ++percent)
            ASSERT_GT(speed->Evaluate(static_cast<float>(percent) / 100), 0);
}

TEST_F(TablesTest, TutorialZonesAreNumberedWithoutGapsSpanTheRoadAndFollowEachOther)
{
    engine::GameObject& shelf = engine::GameObject::Create("Shelf");
    shelf.SetActive(false);
    std::set<game::TutorialType> taught;
    for (const std::string& path : Assets::List("Levels")) {
        SCOPED_TRACE(path);
        engine::GameObject& level = engine::Template::Load(path).Instantiate(&shelf);
        // Numbering starts again at 0 in every level and follows the order in which the search
        // returns the zones.
        int step = 0;
        // Below any position, so that the first zone of a level passes the check for order
        // wherever it starts.
        float endOfLast = -INFINITY;
        // The shelf is inactive and so is all that hangs from it, so a search without this flag
        // would pass over the zones.
        for (const auto& zone : level.GetComponentsInChildren<game::TutorialElement>(engine::Search::IncludeInactive)) {
            const engine::Bounds bounds = zone->Host().RequireComponent<engine::Collider>().WorldBounds();
            EXPECT_EQ(zone->Step(), step++);
            // Takes the reach on the narrower side of the middle: bounds from -3 to 5 give 3. A
            // zone that is wide enough but set off to one side still fails if the player could get
            // round it.
            EXPECT_GE(std::min(-bounds.min.x, bounds.max.x), Road::WIDTH / 2);
            // exchange hands out the end of the previous zone and stores this one's for the next
            // round. After a zone from 10 to 20, one that starts at 25 passes and one that starts
            // at exactly 20 fails.
            EXPECT_GT(bounds.min.z, std::exchange(endOfLast, bounds.max.z));
            taught.insert(zone->Type());
        }
        level.DestroyImmediate();
    }
    // Gathered over all levels together: both types have to be taught somewhere, and no other type
    // may turn up.
    EXPECT_EQ(taught, (std::set{game::TutorialType::Blob, game::TutorialType::Snake}));
}

} // namespace
} // namespace content
