/*
 * Times two heavy loads: an engine step over a crowded scene, and the rebuild of a navigation
 * mesh. The crowded scene mixes components, tweens, coroutines and triggers under one root, and
 * runs for 600 steps before anything is counted. Each benchmark destroys its root at the end, so
 * the next one starts without those objects.
 */
#include "AllocationCounter.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Loop.h"
#include "engine/tween/Tween.h"

#include <benchmark/benchmark.h>

namespace {

using engine::GameObject;
using engine::Vector3;

class Circler : public engine::Component {
    void OnCreate() override { _center = Host().Position(); }
    void OnUpdate() override
    {
        // The centre's x serves as the phase, so the columns circle out of step. Each position is
        // worked out from the stored centre, not from the last position, so no error adds up.
        const float angle = static_cast<float>(engine::Time::Now()) * 3 + _center.x;
        Host().SetPosition(_center + Vector3(std::cos(angle), 0, std::sin(angle)) * 2.0f);
    }

    Vector3 _center;
};

engine::Routine Tick()
{
    for (;;) {
        co_await engine::NextFrame();
        co_await engine::Seconds(0.05);
    }
}

/// 5,000 objects, 1,000 of them moving; 400 moving triggers among 1,000 still ones; 200 tweens and 200 routines.
void BusyStep(benchmark::State& state)
{
    GameObject& root = GameObject::Create("root");
    // Objects 1,000 apart share a cell, five to each: mover 7 starts where the still trigger 4007
    // stands. Cells are 2.5 apart and the circles have a radius of 2, so movers also reach towards
    // neighbouring cells.
    for (int i = 0; i < 5000; ++i) {
        const int cell = i % 1000;
        GameObject& object = root.CreateChild("object", Vector3(cell % 25, 0, cell / 25) * 2.5f);
        if (i < 400)
            object.AddComponent<engine::Body>();
        if (i < 400 || i >= 4000)
            object.AddComponent<engine::BoxCollider>().SetTrigger(true);
        if (i < 1000)
            object.AddComponent<Circler>();
        else if (i < 1200)
            engine::Tween::Scale(object, 2, 0.7f).SetLoops(engine::Tween::ENDLESS, engine::LoopType::Yoyo);
        else if (i < 1400)
            object.AddComponent<engine::Component>().StartCoroutine(Tick());
        else
            object.AddComponent<engine::Component>();
    }
    for (int i = 0; i < 600; ++i)
        engine::Loop::Step();

    const std::int64_t before = bench::AllocationCount();
    for ([[maybe_unused]] auto iteration : state)
        engine::Loop::Step();
    const std::int64_t allocations = bench::AllocationCount() - before;
    // The total over all iterations, not an average, so even a single allocation shows.
    state.counters["allocations"] = static_cast<double>(allocations);
    root.DestroyImmediate();
}
BENCHMARK(BusyStep)->Unit(benchmark::kMillisecond);

/// An arena of 60 by 60 with 10 buildings.
void NavMeshRebuild(benchmark::State& state)
{
    GameObject& arena = GameObject::Create("arena");
    arena.AddComponent<engine::BoxCollider>(Vector3(60, 1, 60), Vector3(0, -0.5f, 0));
    // A centre at y = 2 and a height of 4 stand each building on the floor, whose top is at 0. x
    // takes -20, -7, 6 and 19, and z takes -16, 0 and 16, which leaves the origin sampled below
    // free.
    for (int i = 0; i < 10; ++i) {
        GameObject& building = arena.CreateChild("building", Vector3(i % 4 * 13 - 20, 2, i / 4 * 16 - 16));
        building.SetEulerAngles(Vector3(0, i * 20, 0));
        building.AddComponent<engine::BoxCollider>(Vector3(5, 4, 5));
    }
    auto& surface = arena.AddComponent<engine::NavMeshSurface>({});
    for ([[maybe_unused]] auto iteration : state) {
        surface.BuildNavMesh();
        benchmark::DoNotOptimize(engine::NavMesh::SamplePosition({}, 1));
    }
    arena.DestroyImmediate();
}
BENCHMARK(NavMeshRebuild)->Unit(benchmark::kMillisecond);

} // namespace
