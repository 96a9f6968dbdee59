/*
 * Plays effects written as JSON and checks them by particle count and by the bounds of what they
 * draw. Play adds a new system to the shared host, so one test can run several on the same object.
 * Particles move on with Step, under the scaled time.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/Time.h"
#include "support/EngineTest.h"
#include "support/ReadJson.h"

namespace engine {
namespace {

class ParticleSystemTest : public test::EngineTest {
protected:
    ParticleSystem& Play(std::string_view effect)
    {
        auto& system = host.AddComponent<ParticleSystem>(test::ReadJson<ParticleEffect>(effect));
        system.Play();
        return system;
    }

    static Bounds Drawn(const ParticleSystem& system)
    {
        Mesh mesh;
        system.AppendToPicture(mesh.Edit(), {});
        return mesh.GetBounds();
    }

    GameObject& host = GameObject::Create("Effect");
};

TEST_F(ParticleSystemTest, BurstsAndRatesEmitOnTimeAndTheEffectEnds)
{
    ParticleSystem& system = Play(R"({"duration": 1, "emitters": [
        {"burst": 5, "life": 0.25}, {"burst": 100, "delay": 1.5, "life": 1}, {"rate": 10, "life": 2}]})");
    Step();
    // The counts by time: the burst of 5 is gone after 0.25 s; the rate gives 10 in the 1 s of
    // duration; the burst of 100 still comes at 1.5 s, after the duration.
    EXPECT_EQ(system.ParticleCount(), 5);
    StepSeconds(1.25);
    EXPECT_EQ(system.ParticleCount(), 10);
    StepSeconds(0.5);
    EXPECT_EQ(system.ParticleCount(), 110);

    Time::SetScale(0);
    StepSeconds(5);
    EXPECT_EQ(system.ParticleCount(), 110);
    Time::SetScale(1);
    // About 1.75 s have been played, so taking off 1.7 ends just past the total.
    StepSeconds(system.Effect().TotalSeconds() - 1.7);
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticleSystemTest, LocalParticlesMoveWithTheObjectAndWorldOnesStayBehind)
{
    host.SetLocalScale(2);
    const ParticleSystem& world =
        Play(R"({"emitters": [{"burst": 1, "size": 1, "life": 2, "gravity": 1, "world": true}]})");
    const ParticleSystem& local = Play(R"({"emitters": [{"burst": 1, "size": 1, "life": 2, "velocity": [0, 1, 0]}]})");
    Step();
    host.SetPosition({10, 0, 0});
    Step(59);
    // One second at speed 1, doubled by the host's scale, gives a height of 2.
    EXPECT_VECTOR_NEAR(Drawn(local).Center(), Vector3(10, 2, 0), 0.05f);
    EXPECT_VECTOR_NEAR(Drawn(world).Center(), Vector3(0, -1, 0), 0.05f);
    EXPECT_FLOAT_EQ(Drawn(world).Size().x, 2);

    MeshData baked;
    // Baking leaves out the host's place and scale, so the height is 1.
    local.BakeMesh(baked);
    EXPECT_VECTOR_NEAR(Mesh(baked).GetBounds().Center(), Vector3(0, 1, 0), 0.05f);
}

TEST_F(ParticleSystemTest, APooledEffectLeavesNoStreakFromItsLastPlace)
{
    ParticleSystem& system = Play(R"({"loop": true, "emitters": [{"rateOverDistance": 2, "world": true}]})");
    Step();
    host.SetPosition({3, 0, 0});
    Step();
    // Moving 3 units at 2 particles a unit gives 6.
    EXPECT_EQ(system.ParticleCount(), 6);

    host.SetActive(false);
    host.SetActive(true);
    system.Play();
    // Distance must count from the first step after Play, not from the old place, or the jump
    // would emit a long row.
    host.SetPosition({100, 0, 0});
    Step();
    EXPECT_EQ(system.ParticleCount(), 0);
}

} // namespace
} // namespace engine
