/*
 * Measures how long a creature's mesh takes to generate, and how long a whole engine step takes
 * with one creature in the world. The first sets the job's time against a plain copy of the same
 * bytes, which gives a ratio instead of a bare time. The second runs at several node counts in one
 * shared world, so each run must take away the road and the creature that it added.
 */
#include "../tests/game/creature/CreatureWorld.h"
#include "AllocationCounter.h"
#include "engine/scene/Loop.h"
#include "game/common/SimpleRect.h"
#include "game/creature/mesh/GenerateMeshJob.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

using Clock = std::chrono::steady_clock;

/// 500 nodes with 16 ring points. "memcpys" is the job's time over that of copying its output, and may be 6.
void MeshJob(benchmark::State& state)
{
    game::NodeList nodes;
    // The nodes follow a sine curve. Its derivative is (cos, 0, -1), so the negated direction
    // points back towards the first node.
    for (int i = 0; i < 500; ++i) {
        const float along = 0.2f * float(i);
        nodes.push_back({.Position = {std::sin(along), 0, -along},
                         .Direction = engine::Normalize(engine::Vector3(-std::cos(along), 0, 1)),
                         .NodeLength = along,
                         .UpVector = engine::Vec::Up});
    }
    game::GenerateMeshJob job(16, {}, 1);
    job.SetNodes(nodes);
    job.Execute();

    // Views into the job's vectors, made once a first run has filled them. They hold only while
    // later runs leave that storage in place and end with the same sizes.
    const auto outputs = {std::as_bytes(std::span(job.Vertices)), std::as_bytes(std::span(job.Normals)),
                          std::as_bytes(std::span(job.UVs)), std::as_bytes(std::span(job.Triangles))};
    std::vector<std::byte> copy;
    for (const auto& output : outputs)
        copy.insert(copy.end(), output.begin(), output.end());

    Clock::duration building{}, copying{};
    for (auto _ : state) {
        // An untimed run with 498 nodes comes first, so the timed one has to grow the mesh back to
        // 500.
        if (state.range(0) != 0) {
            job.Nodes.resize(nodes.size() - 2);
            job.Execute();
            job.SetNodes(nodes);
        }
        const Clock::time_point start = Clock::now();
        job.Execute();
        const Clock::time_point built = Clock::now();
        for (std::byte* to = copy.data(); const auto& output : outputs)
            to = static_cast<std::byte*>(std::memcpy(to, output.data(), output.size())) + output.size();
        // Makes the copy count as used; otherwise the compiler could drop it.
        benchmark::ClobberMemory();
        copying += Clock::now() - built;
        building += built - start;
        state.SetIterationTime(std::chrono::duration<double>(built - start).count());
    }
    state.counters["memcpys"] = double(building.count()) / double(copying.count());
}
BENCHMARK(MeshJob)->ArgName("growing")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

/// The engine's whole step with one running creature of so many nodes. It must be linear, and allocate nothing.
void CreatureStep(benchmark::State& state)
{
    // The library enters this function anew for each size, while the world is built once and lives
    // until the program ends.
    static test::CreatureWorld& world = *new test::CreatureWorld;
    const auto nodeCount = static_cast<int>(state.range(0));
    game::CreatureConfig& config = *world.Config().CreatureConfig;
    // Half a distance of slack: 50 nodes get 50.5 distances, so rounding cannot cost the last
    // node.
    config.Body.MaxLength = config.General.NodeDistance * (float(nodeCount) + 0.5f);

    engine::GameObject& road = world.AddRoad(-1000, 100'000);
    engine::GameObject& creature = world.SpawnPlayer(nodeCount).Creature();
    world.input = engine::Vec::Forward;
    for (int i = 0; i < 120; ++i)
        engine::Loop::Step();

    const std::int64_t allocations = bench::AllocationCount();
    for (auto _ : state)
        engine::Loop::Step();
    const auto allocated = double(bench::AllocationCount() - allocations);
    state.counters["allocations"] = benchmark::Counter(allocated, benchmark::Counter::kAvgIterations);
    state.SetComplexityN(nodeCount);

    creature.DestroyImmediate();
    road.DestroyImmediate();
}
BENCHMARK(CreatureStep)
    ->Arg(50)
    ->Arg(200)
    ->Arg(500)
    ->Arg(2000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

} // namespace
