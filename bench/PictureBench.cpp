#include "AllocationCounter.h"
#include "content/ui/Kit.h"
#include "engine/camera/Camera.h"
#include "engine/canvas/CanvasBuilder.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shapes.h"
#include "engine/window/Window.h"

#include <benchmark/benchmark.h>

namespace {

using engine::GameObject;
using engine::Material;
using engine::Place;
using engine::Shapes;

/// A picture at the budget's limit, 540 by 960: sky, water, a road, and lit balls that share no material.
void FullPicture(benchmark::State& state)
{
    engine::Window window({.isOffscreen = true});
    engine::RenderSettings::Current().isFogEnabled = true;
    GameObject& root = GameObject::Create("root");
    GameObject& camera = root.CreateChild("camera", {0, 9, -10});
    camera.SetEulerAngles({28, 0, 0});
    camera.AddComponent<engine::Camera>();

    const auto add = [&](engine::Vector3 position, engine::MeshData mesh, std::shared_ptr<Material> material) {
        root.CreateChild("thing", position)
            .AddComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(std::move(mesh)), std::move(material));
    };
    add({0, -3, 0}, Shapes::Plane({500, 500}), Material::Create({0, 0.6f, 1}, engine::Shader::Water));
    add({0, 0, 90}, Shapes::Plane({8, 200}), Material::Default());
    for (int i = 0; i < 97; ++i) {
        const auto material = Material::Create({1, 0.4f, 0.4f});
        material->SetFloat("_Gloss", static_cast<float>(i) / 200);
        add({(i % 5 - 2) * 1.5f, 0.5f, i / 5 * 2}, Shapes::Sphere(engine::Vec::One, 21), material);
    }
    const engine::PictureStats stats = window.Draw();
    window.Draw();

    const std::int64_t before = bench::AllocationCount();
    for ([[maybe_unused]] auto iteration : state)
        window.Draw();
    const std::int64_t allocations = bench::AllocationCount() - before;
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["draws"] = stats.drawCalls;
    state.counters["triangles"] = stats.triangles;
    root.DestroyImmediate();
}
BENCHMARK(FullPicture)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

/// The layers that a reward screen lays over the world, drawn alone: a dim (bit 1), a turned burst of rays (bit 2)
/// and a glow (bit 4), at the size that the level's result shows them. Run it with LP_NUM_THREADS=1 to count the
/// rasteriser's whole work in its time.
void OverlayPicture(benchmark::State& state)
{
    engine::Window window({.isOffscreen = true});
    GameObject& root = GameObject::Create("Canvas");
    engine::MakeScreenCanvas(root);
    const auto layers = state.range(0);
    if (layers & 1)
        content::AddDim(root, 0.8f);
    if (layers & 2)
        content::AddRays(root, Place::Centered({1000, 1000}, {0, 270})).Host().SetEulerAngles({0, 0, 10});
    if (layers & 4)
        content::AddGlow(root, Place::Centered({1000, 640}, {0, 290}), content::Palette::Cream);
    window.Draw();
    for ([[maybe_unused]] auto iteration : state)
        window.Draw();
    root.DestroyImmediate();
}
BENCHMARK(OverlayPicture)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(7)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

} // namespace
