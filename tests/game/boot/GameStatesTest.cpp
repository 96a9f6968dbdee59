/*
 * Drives the game's state machine through menu, play, win and loss and checks the order in which
 * results, analytics and ads come about. The fixture gathers result events and journal entries in
 * one string, so a single comparison proves both their content and their sequence.
 */
#include "engine/canvas/CanvasProbe.h"
#include "game/GameTest.h"
#include "game/player/TinyPlayerData.h"
#include "game/run/level/CreaturePlayer.h"
#include "game/run/level/PlayerService.h"
#include "game/services/AdsService.h"
#include "game/services/IInputService.h"
#include "game/ui/rate_us/RateUsService.h"

namespace game {
namespace {

class GameStates : public test::GameTest {
protected:
    // Subscribes only after the menu is reached, so nothing from the start-up gets into the story.
    // Level indices count from 0 while the reported level_number counts from 1: LaunchAt(1) gives
    // "game_start_level 2".
    void LaunchAt(int levelIndex)
    {
        TinyPlayerData::SetCurrentLevelIndex(levelIndex);
        LaunchToMenu();
        ResultState::OnPlayerWin.Subscribe(
            this, [this] { _story += fmt::format("won at {}; ", Levels().CurrentLevelIndex()); });
        ResultState::OnPlayerLost.Subscribe(this, [this] { _story += "lost; "; });
        device::Journal::OnRecorded().Subscribe(this, [this](const Entry& entry) {
            // Entries of one vendor are enough; taking them all could list the same event more
            // than once.
            if (entry.vendor == "AppMetrica" && entry.name.starts_with("game_"))
                _story += fmt::format("{} {}; ", entry.name, entry.data["level_number"].Dump());
        });
    }

    std::string _story;
};

TEST_F(GameStates, AWinIsReportedBeforeTheIndexMovesAndALossAfterTheResult)
{
    TinyPlayerData::SetCoins(1250);
    LaunchAt(1);
    Play();
    Service<PlayerService>().Player()->OnPlayerDied.Raise();
    Lose();
    EXPECT_FALSE(Service<IInputService>().IsActive());
    LoadNext();
    Play();
    Win();
    // "won at 2" shows the raw index, already moved on from 1, whereas "game_complete_level 2"
    // still means index 1.
    EXPECT_EQ(_story,
              "game_start_level 2; lost; game_fail_level 2; game_start_level 2; game_complete_level 2; won at 2; ");
    EXPECT_EQ(Journaled("af_level_achieved").at(0).data,
              engine::Json::Parse(R"({"af_level": "2", "af_score": "1250"})"));
}

TEST_F(GameStates, TheRateUsPopupHoldsAWinBackWhichNothingCanSpoil)
{
    _config->OffersSettings.RateUsSettings.ShowRateUsOnLevel = 1;
    LaunchAt(0);
    Play();
    Win();
    // The win is already decided though its result waits for the popup, so this loss must leave no
    // trace in the story.
    Lose();
    StepSeconds(1);
    EXPECT_TRUE(Machine().IsIn<GameplayState>());
    Service<RateUsService>().RaiseOnCompleteEvent();
    EXPECT_EQ(_story, "game_start_level 1; game_complete_level 1; won at 1; ");
}

TEST_F(GameStates, InterstitialsBeginAtTheirLevelAndComeBeforeTheResult)
{
    _config->AdsConfig.EnableAdsInCoreAfterLevelIndex = 1;
    _config->AdsConfig.CoreDelayBetweenInterstitials = 10;
    LaunchAt(0);
    StepSeconds(15);
    Play();
    Win();
    EXPECT_TRUE(_story.ends_with("won at 1; "));

    LoadNext();
    auto& ads = Service<AdsService>();
    // The 15 seconds waited at index 0 exceed the delay of 10 but do not count, because ads were
    // not yet enabled there.
    EXPECT_FALSE(ads.IsCanShowInterstitial("restart_game")) << "the cool-down starts with the ads";
    StepSeconds(10);
    LoadNext();
    Play();
    _story.clear();
    Lose();
    ASSERT_TRUE(StepUntil([] { return engine::CanvasProbe::Tap("AdClose"); }));
    StepSeconds(1);
    EXPECT_EQ(_story, "game_fail_level 2; lost; ");
}

TEST_F(GameStates, LoadingStopsTheSharedRoutinesAndAnUnknownStateThrows)
{
    struct Stranger : IState {
        void Enter() override {}
        // The wait is far longer than the test, so the handle can only turn false because loading
        // stopped the routine.
        static engine::Routine Wait() { co_await engine::Seconds(100); }
    };
    LaunchAt(0);
    const engine::RoutineHandle routine = Service<ICoroutineRunnerService>().StartCoroutine(Stranger::Wait());
    LoadNext();
    EXPECT_FALSE(routine);
    EXPECT_THROW(Machine().EnterState<Stranger>(), std::out_of_range);
    EXPECT_TRUE(Machine().IsIn<MainMenuState>());
}

} // namespace
} // namespace game
