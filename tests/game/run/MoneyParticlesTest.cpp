/*
 * Pays two rewards through the same particles object and records the balances that come up on the
 * way, so the split of a reward is checked as well as its sum.
 */
#include "game/run/level/MoneyParticles.h"

#include "RunTest.h"

using namespace game;
using MoneyParticlesTest = test::RunTest;

TEST_F(MoneyParticlesTest, EachCoinPaysItsShareAndTheLastOneTheRest)
{
    Open(LevelOf(""));
    engine::GameObject& source = Level().Host().CreateChild("Source", {0, 0, 5});
    auto& particles = source.AddComponent<MoneyParticles>({
        .moneyPrefab = {"Coin", [](engine::GameObject&) {}},
        .settings = {.ParticlesCount = 3,
                     .GenerationPoint = source,
                     .LaunchDelay = 0.2f,
                     .MinJumpHeightCoeff = 1,
                     .JumpDuration = 0.3f,
                     .FallDuration = 0.2f},
    });
    std::vector<int> balancesAtTheEnd;
    particles.OnComplete.Subscribe(this, [&] { balancesAtTheEnd.push_back(TinyPlayerData::Coins()); });

    // With three coins, 10 splits into 3, 3 and 4, while 2 gives a share of 0, so the balance
    // stays at 10 until the last coin brings both.
    for (const auto& [reward, expected] : {std::pair(10, std::set{0, 3, 6, 10}), {2, {10, 12}}}) {
        particles.Init(reward);
        particles.Activate(engine::GameObject::Create("Counter"));
        std::set<int> balances;
        for (int step = 0; step < 120; ++step, Step())
            balances.insert(TinyPlayerData::Coins());
        EXPECT_EQ(balances, expected);
    }
    EXPECT_EQ(balancesAtTheEnd, (std::vector{10, 12}));
}
