/*
 * Checks the player's saved data against the preference store beneath it: defaults, exact keys,
 * change events, the share of enemies regenerated while away, and the arena popup's postponement.
 * The tests mostly call static accessors and then look at either the returned value or the stored
 * one. Because those accessors share one global store, the fixture empties it before each test.
 * The keys and odd readings pinned here decide whether existing saves can still be read.
 */
#include "game/player/TinyPlayerData.h"

#include "device/DeviceInfo.h"
#include "engine/scene/Loop.h"
#include "game/GameTest.h"
#include "game/hub/SceneMangerService.h"
#include "game/player/CrusherLevelStatus.h"
#include "game/player/GameSettingsManager.h"

namespace game {
namespace {

using engine::Preferences;
using Data = TinyPlayerData;

// The base class is constructed first and leaves entries behind, so the wipe has to happen in this
// constructor's body and not earlier.
class PlayerData : public test::ServiceTest {
protected:
    // The scene's shop has already selected a creature.
    PlayerData() { Preferences::DeleteAll(); }
};

TEST_F(PlayerData, AFreshInstallReadsItsDefaultsAndWritesNothing)
{
    EXPECT_EQ(Data::SelectedCreatureName(), "Snake 1");
    EXPECT_EQ(Data::SelectedSkinName(), "Snake 1");
    EXPECT_EQ(Data::LevelLeftToNextStyle(), 5);
    EXPECT_EQ(Data::DamageUpgradesCount(), 1);
    EXPECT_EQ(Data::ProjectilesBirfucationUpgradesCount(), 1);
    EXPECT_EQ(Data::LastCompletedMetaLevel(), -1);
    EXPECT_EQ(Data::NotificationRequestStatus(), -1);
    EXPECT_TRUE(Data::IsFirstSession() && Data::IsSessionEnter() && GameSettingsManager::IsVibroEnabled());
    EXPECT_FALSE(Data::SessionId() || Data::IsCreatureExist());
    // Comes last on purpose: after all the getters above have run, an empty store proves that
    // reading a default does not save it.
    EXPECT_TRUE(Preferences::All().AsObject().empty());
}

TEST_F(PlayerData, TheSaveKeepsItsOddKeysAndRules)
{
    device::SetSessionId(42);
    Data::SetAdditionalTerm(2);
    Data::SetCurrentLevelIndex(7);
    Data::SetTutorialLevelComplete(3, true);
    Data::AddLevel(CrusherUpgrades::RecoveryRate, 2);
    Data::SetSessionId("7");
    // Stores the device's current session, 42, under "SessionID". SetSessionId above writes
    // "SessionId", a separate key that differs only in the case of its last letter.
    Data::SetIsSessionEnter();
    Data::SetGiftID(1);
    Data::SetGiftProgress(2);
    Data::SetCurrentHatIndex(3);
    Data::SetInvalidPurchasesJSON("{");
    Data::SetCrusherLevelIndex(4);
    Data::SetCrusherLevelStatusJSON("{}");
    Data::SetInterstitialCount(5);
    Data::SetInterstitialActivationDate("2026-01-02");
    EXPECT_EQ(Preferences::All(), engine::Json::Parse(R"({"AdditionalTerm": 2, "CurrenLevelIndex": 7,
        "IsTutorialCompleted_3": 1, "UpgradeLevel_RecoveryRate": 2, "SessionId": "7", "SessionID": "42",
        "GiftID": 1, "GiftProgress": 2, "CURRENT_HAT_INDEX_KEY": 3, "PurchasesJSON_Invalid": "{",
        "CrusherCurrenLevelIndex": 4, "CRUSHER_LEVEL_STATUS": "{}", "interstitial_count": 5,
        "interstitial_activation_time": "2026-01-02"})"));
    // The additional term is added on reading, 7 + 2 = 9, while the store keeps the plain 7.
    EXPECT_EQ(Data::CurrentLevelIndex(), 9);

    EXPECT_FALSE(Data::IsSessionEnter());
    device::SetSessionId(43);
    // A session counts as newly entered while the device's id differs from the saved one: 42
    // matched, 43 does not.
    EXPECT_TRUE(Data::IsSessionEnter());

    Preferences::SetInt("IsRateUsShowed", -1);
    Preferences::SetInt("IsVibroEnabled", -1);
    // The same stored -1 reads as true for one flag and false for the other, so the two cannot
    // share one conversion from integer.
    EXPECT_TRUE(Data::IsRateUsShowed());
    EXPECT_FALSE(GameSettingsManager::IsVibroEnabled());
}

TEST_F(PlayerData, TheCoinBalanceHasTwoSeparateEvents)
{
    std::string heard;
    Data::OnCurrencyChanged.Subscribe(this, [&](int coins) { heard += fmt::format("run {}; ", coins); });
    Data::OnAnyCurrencyChanged.Subscribe(
        this, [&](CurrencyType type, int value) { heard += fmt::format("{} {}; ", engine::NameOf(type), value); });
    Data::SetCoins(1);
    Data::AddCoins(10);
    Data::AddCurrency(CurrencyType::Coins, 10, CurrencyNotice::Announced);
    Data::AddCurrency(CurrencyType::Bones, 5, CurrencyNotice::Silent);
    // SetCoins(1) is silent. AddCoins(10) raises only the first event, with 11; the announced
    // AddCurrency raises only the second, with 21. The silent bones change the balance unheard.
    EXPECT_EQ(heard, "run 11; Coins 21; ");
    EXPECT_EQ(Data::GetBones(), 5);
}

TEST_F(PlayerData, TheRegeneratedShareStaysBetweenNothingAndExactlyAll)
{
    // Saves a status with one building per duration, moves the clock on by the elapsed seconds and
    // asks for the share.
    const auto share = [](std::vector<float> durations, double elapsed, int alive = 1) {
        CrusherLevelStatus status;
        status.AliveCount.assign(durations.size(), alive);
        status.SpawnedCount.resize(durations.size());
        status.BuildingStates.resize(durations.size());
        // The move empties durations, so it has to follow the lines that take its size.
        status.SpawnEnemiesDuration = std::move(durations);
        CrusherLevelStatus::SaveStatus(status);
        engine::Clock::Advance(elapsed);
        return Data::GetPercentOfSpawnedEnemies();
    };
    EXPECT_EQ(Data::GetPercentOfSpawnedEnemies(), 0);
    // The share is the mean of the buildings' own shares, each capped at 1: after 150 seconds they
    // are 1 and 0.5, which gives 0.75. Pooling the times would give 250 / 400 = 0.625.
    EXPECT_FLOAT_EQ(share({100, 300}, 150), 0.75f);
    EXPECT_EQ(share({0, 100}, 0), 0.5f) << "a full building, asked in the second of the save";
    EXPECT_EQ(share({100, 300}, -500), 0) << "the clock was set back";
    EXPECT_EQ(share({0, 100}, 500, 0), 0) << "a cleared arena";
    EXPECT_EQ(share({-10, -30}, 500, 0), 0) << "a cleared arena, saved with negative times";
    // An exact comparison over many counts, because summing rounded fractions can miss 1: a float
    // 0.1 added ten times comes out slightly above it.
    for (std::size_t buildings = 1; buildings <= 12; ++buildings)
        EXPECT_EQ(share(std::vector<float>(buildings, 60), 60), 1) << buildings;

    Preferences::SetString("CRUSHER_LEVEL_STATUS", "{broken");
    EXPECT_EQ(Data::GetPercentOfSpawnedEnemies(), 0);
}

TEST_F(PlayerData, EnteringTheArenaPostponesItsPopupButQuittingDoesNot)
{
    auto& scenes = Add<SceneMangerService>();
    // The other tests need only static calls; here an instance has to exist to react to the scene
    // change and to the shutdown.
    engine::GameObject::Create("Data").AddComponent<Data>();
    Data::SetDelayMenRegeneratedPopupShowInLevels(3);
    Data::SetCurrentLevelIndex(12);
    scenes.OnSceneChanged.Raise(GameType::Marovane);
    EXPECT_EQ(Data::LastLevelPopupShowed(), 0);
    scenes.OnSceneChanged.Raise(GameType::Tessivol);
    EXPECT_EQ(Data::LastLevelPopupShowed(), 12);

    Data::SetCurrentLevelIndex(20);
    engine::Loop::Shutdown();
    // On quitting, the mark is set to the current level less the delay, 20 - 3 = 17, so the popup
    // is due straight away. Entering the arena stored the full 12 instead.
    EXPECT_EQ(Data::LastLevelPopupShowed(), 17);
}

} // namespace
} // namespace game
