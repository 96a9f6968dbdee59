/*
 * Times Canvas::BuildPicture on a screen canvas and reports the average number of allocations per
 * iteration. One picture is built before the count begins, so what only the first build allocates
 * stays out of the average.
 */
#include "AllocationCounter.h"
#include "engine/canvas/CanvasBuilder.h"
#include "engine/render/CanvasMesh.h"

#include <benchmark/benchmark.h>

namespace {

using engine::GameObject;
using engine::Place;

/// A screen of 40 labelled buttons, at rest (0) or with one of them pulsing (1).
void CanvasPicture(benchmark::State& state)
{
    GameObject& root = GameObject::Create("Canvas");
    engine::MakeScreenCanvas(root);
    // Four columns and ten rows about the centre: x runs from -1.5 * 180 = -270 to 270.
    for (int i = 0; i < 40; ++i)
        engine::AddButton(root, "Button",
                          Place::Centered({240, 120}, engine::Vector2(i % 4 - 1.5, i / 4 - 4.5) * 180.0f), "LEVEL 12",
                          engine::Color::White, {.outline = 0.1f, .shadow = 0.05f});
    engine::Canvas::BuildPicture();

    const std::int64_t before = bench::AllocationCount();
    for ([[maybe_unused]] auto iteration : state) {
        // The scale flips between 2.1 - 1 = 1.1 and 2.1 - 1.1 = 1, so each iteration finds a
        // change.
        if (state.range(0) != 0)
            root.Child(0).SetLocalScale(2.1f - root.Child(0).LocalScale().x);
        benchmark::DoNotOptimize(engine::Canvas::BuildPicture());
    }
    const auto allocations = static_cast<double>(bench::AllocationCount() - before);
    state.counters["allocations"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
    root.DestroyImmediate();
}
BENCHMARK(CanvasPicture)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
