/*
 * Checks how levels, styles, the player's creature and the camera follow the player's progress.
 * The loading fixture replaces the level lists with one-letter templates, so a whole run can be
 * compared as a string of names. Its tests set lists and saved progress first, launch, play
 * through wins and losses, and then look at the saved values and reports. The player tests act on
 * the services of a launched game directly.
 */
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/Loop.h"
#include "game/GameTest.h"
#include "game/config/ShopConfig.h"
#include "game/player/TinyPlayerData.h"
#include "game/run/level/CameraService.h"
#include "game/run/level/CreaturePlayer.h"
#include "game/run/level/PlayerService.h"
#include "game/run/level/StyleConfig.h"
#include "game/run/level/StyleService.h"

namespace game {
namespace {

using engine::Preferences;
using engine::Template;
using engine::Vector3;

class LevelLoading : public test::GameTest {
protected:
    LevelLoading()
    {
        TinyPlayerData::SetIsRateUsShowed(true);
        // All three letters build the same real level and differ only in name. The capture takes
        // that level now, before SetLevels replaces the list it comes from.
        for (const char* name : {"a", "b", "c"})
            Template::Register(name, [level = Template((*_config->BaseLevels)[0].Guid())](engine::GameObject& root) {
                level.BuildInto(root);
            });
    }

    /// One letter for each level: a blank is an empty slot, and "?" does not load.
    void SetLevels(std::string_view base, std::string_view loop)
    {
        const auto list = [](std::string_view letters) {
            auto levels = std::make_shared<LevelsConfig>();
            for (const char letter : letters)
                levels->Levels.emplace_back(std::string(1, letter));
            return levels;
        };
        _config->BaseLevels = list(base);
        _config->LoopLevels = list(loop);
    }

    /// Plays a level for each 'W' (won) or 'L' (lost), and returns the names of the levels met.
    static std::string PlayThrough(std::string_view outcomes)
    {
        // The level already loaded is named first, so the result has one letter more than there
        // are outcomes.
        std::string names = Level().Host().Name();
        for (const char outcome : outcomes) {
            Play();
            outcome == 'W' ? Win() : Lose();
            LoadNext();
            names += Level().Host().Name();
        }
        return names;
    }
};

TEST_F(LevelLoading, ALossRepeatsAndTheLoopReusesItsTemplates)
{
    SetLevels("ab", "ca");
    LaunchToMenu();
    // A loss repeats the level, "a" and later "c". After the two base levels the loop list "ca"
    // goes round: c, a, c, a.
    EXPECT_EQ(PlayThrough("LWWLWWW"), "aabccaca");
    // Five wins give 5. The index keeps growing past the lists: (5 - 2) % 2 = 1 is the "a" of the
    // loop.
    EXPECT_EQ(Preferences::GetInt("CurrenLevelIndex"), 5);
    EXPECT_EQ(engine::Scene::FindComponents<LevelController>().size(), 1u);
}

TEST_F(LevelLoading, EmptySlotsAreSkippedForGoodAndReportedOnceTheSdkRuns)
{
    SetLevels("a  bc ", "a");
    TinyPlayerData::SetCurrentLevelIndex(1);
    LaunchToMenu();
    // Slots 1 and 2 are blank, so the saved index 1 leads to slot 3, "b".
    EXPECT_EQ(Levels().CurrentLevelIndex(), 3);
    EXPECT_EQ(PlayThrough("WW"), "bcc") << "an empty next slot repeats the level";
    // The two skipped slots are remembered as a term of their own; with the two wins the index
    // goes from 1 to 5.
    EXPECT_EQ(Preferences::GetInt("AdditionalTerm"), 2);
    EXPECT_EQ(TinyPlayerData::CurrentLevelIndex(), 5);

    std::vector<int> reported;
    for (const Entry& entry : Journaled("level_load_failed", "AppMetrica"))
        reported.push_back(entry.data["level_index"].AsInt());
    // Slots 1 and 2 were skipped during the launch and 5 came up in play. Each is reported once,
    // the early ones included.
    EXPECT_EQ(reported, (std::vector{1, 2, 5}));
}

TEST_F(LevelLoading, ANextLevelThatFailsIsRetriedAndMeanwhileReplaced)
{
    SetLevels("a?", "b");
    LaunchToMenu();
    Play();
    // The next level is requested while the current one is being played, so its failure shows
    // here, before the win.
    EXPECT_TRUE(WasLogged("Level prefab is not loaded"));
    Win();
    LoadNext();
    // The level at hand steps in for the one that did not load, and winning it moves on to the
    // loop's "b".
    EXPECT_EQ(Level().Host().Name(), "a");
    EXPECT_TRUE(TakeError("[LevelService] Next level prefab is null!"));
    EXPECT_EQ(PlayThrough("W"), "ab");
    EXPECT_TRUE(TakeError("There is no template"));
}

TEST_F(LevelLoading, WithoutAFirstLevelOrStyleTheGameSaysSoAndDoesNotStart)
{
    // Each case launches again with the lists set just before, and must both miss the menu and log
    // its own error.
    const auto expectStuck = [this](const char* error) {
        Launch();
        EXPECT_FALSE(ReachesMenu(10));
        EXPECT_TRUE(TakeError(error)) << error;
    };
    SetLevels("  ", " ");
    expectStuck("There is no level to play");
    EXPECT_EQ(engine::Application::ExitCode(), EXIT_FAILURE);
    // A search that finds only blanks must not save the slots it skipped.
    EXPECT_EQ(TinyPlayerData::AdditionalTerm(), 0);
    // This slot is filled but has no template, so two errors are logged: one for the template and
    // one for the level.
    SetLevels("?", "a");
    expectStuck("Level prefab is not loaded");
    EXPECT_TRUE(TakeError("There is no template"));
    SetLevels("a", "a");
    _config->StyleConfig.Styles.front() = engine::AssetReference<StyleConfig>("Styles/Missing");
    expectStuck("Style operation handler is not valid");
    EXPECT_TRUE(TakeError("Styles/Missing"));
}

TEST_F(LevelLoading, DebugModeStaysOnItsLevel)
{
    _config->IsDebugMode = true;
    _config->DebugLevel = LevelReference("c");
    LaunchToMenu();
    // Wins neither change the level nor count towards progress or the next style.
    EXPECT_EQ(PlayThrough("WW"), "ccc");
    EXPECT_EQ(TinyPlayerData::CurrentLevelIndex(), 0);
    EXPECT_EQ(TinyPlayerData::LevelLeftToNextStyle(), 5);
}

TEST_F(LevelLoading, StylesTakeTurnsAndWrapAround)
{
    SetLevels("a", "a");
    StylesCollection& styles = _config->StyleConfig;
    styles.Styles.resize(3);
    styles.LevelsToNextStyle = 2;
    // One level is left of the first style and each later one lasts two, which gives 0, then 1 1,
    // then 2 2, then 0 again.
    TinyPlayerData::SetLevelLeftToNextStyle(1);
    LaunchToMenu();

    for (const int expected : {0, 1, 1, 2, 2, 0}) {
        EXPECT_EQ(TinyPlayerData::CurrentStyleID(), expected);
        // Addresses are compared: the service must hand out the loaded asset itself, not a copy.
        EXPECT_EQ(&Service<StyleService>().Style(),
                  engine::Assets::Load<StyleConfig>(styles.Styles[expected].Guid()).get());
        PlayThrough("W");
    }
}

using Player = test::GameTest;

TEST_F(Player, ASkinChangesTheCreatureInPlaceAndAnotherKindReplacesIt)
{
    TinyPlayerData::SetLengthLevel(20);
    LaunchToMenu();
    auto& service = Service<PlayerService>();
    auto& resources = Service<ResourcesService>();
    const ShopConfig& shop = resources.GetShopConfig();
    int spawns = 0;
    service.OnPlayerSpawned.Subscribe(this, [&] { ++spawns; });
    const engine::Ref first = service.Player();

    service.RespawnPlayer(*shop.DefaultCreature);
    // The same kind keeps its object and only changes its look, but still counts as a spawn, so
    // two calls give two spawns below.
    EXPECT_EQ(service.Player().Get(), first.Get());

    // The shop has to offer a creature of another type for this lookup to work.
    const auto& other = **std::ranges::find_if(
        shop.Creatures, [&](const auto& item) { return item->Type != shop.DefaultCreature->Type; });
    TinyPlayerData::SetSelectedCreatureName(other.ID);
    service.RespawnPlayer(other);
    const CustomCreatureSettings& settings = *_config->CustomizationConfig->GetAnimalByType(other.Type);
    EXPECT_EQ(resources.GetGameConfig().CreatureConfig, settings.CreatureConfig);
    // The settings go into the config in use. Writing them to the shared asset would carry them
    // beyond this game.
    EXPECT_NE(_config->CreatureConfig, settings.CreatureConfig) << "the asset itself is left alone";
    EXPECT_FLOAT_EQ(service.Player()->Host().Position().y, settings.CreatureMovementConfig->GroundDistance);
    EXPECT_EQ(Level().LevelCamera().Follow(), &service.Player()->Host());
    // The old creature is gone only after a step, so the reference is checked after it.
    Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(spawns, 2);
}

TEST_F(Player, TheCameraBlendsBackAsItGrowsAndSnapsAtEachLoad)
{
    // Between levels 100 and 110 the camera height goes from 5 to 15 and the tilt from 30 to 50
    // degrees. Levels outside that range take the nearer end.
    _config->CamerasConfig =
        std::make_shared<CamerasConfig>(CamerasConfig{.ShouldAutoAdjustCamera = true,
                                                      .Speed = 1,
                                                      .BlendCurve = engine::Curve::Linear({{0, 0}, {1, 1}}),
                                                      .BlendIfMagnitudeIsGreaterThen = 3,
                                                      .MinLevel = 100,
                                                      .MinXRotation = 30,
                                                      .OffsetForMinLevel = {0, 5, -8},
                                                      .MaxLevel = 110,
                                                      .MaxXRotation = 50,
                                                      .OffsetForMaxLevel = {0, 15, -8}});
    LaunchToMenu();
    const auto height = [] { return Level().LevelCamera().FollowOffset().y; };
    const auto growTo = [](int level, double seconds) {
        Service<PlayerService>().Player()->OnLevelChanged.Raise(level);
        StepSeconds(seconds);
    };
    EXPECT_EQ(height(), 5);

    growTo(102, 0.5);
    // Level 102 asks for 5 + 10 * 0.2 = 7. The move of 2 is below the limit of 3, so half the time
    // covers half the way, to 6.
    EXPECT_NEAR(height(), 6, 0.05f) << "a short move is linear";
    growTo(120, 0.5);
    // Level 120 is held at 110, a height of 15. That is 9 away, so the curve applies: a quarter of
    // the way at half time, 8.25, where a linear move would be at 10.5.
    EXPECT_NEAR(height(), 6 + 9 * 0.25f, 0.2f) << "a long one follows the curve, from where the camera was";
    StepSeconds(1);
    EXPECT_NEAR(Level().LevelCamera().Host().EulerAngles().x, 50, 0.7f);

    Service<CameraService>().OverrideSettings(
        std::make_shared<CamerasConfig>(CamerasConfig{.Speed = 1, .OffsetForMinLevel = {0, 40, 0}}), 1);
    StepSeconds(0.5);
    EXPECT_GT(height(), 25);
    LoadNext();
    StepSeconds(1);
    // Neither the override nor the growth raised by hand survives the load; the camera is back at
    // its height for the lowest level.
    EXPECT_EQ(height(), 5);
}

} // namespace
} // namespace game
