#include "game/config/ScreensConfig.h"

namespace game {

const engine::Template& ScreensConfig::FindScreen(bool (*matches)(const engine::GameObject&)) const
{
    // A template shows its components only once it is built. Under an inactive parent none of them comes to life.
    engine::GameObject& bench = engine::GameObject::Create("ScreenProbe");
    bench.SetActive(false);
    const auto found = std::ranges::find_if(
        Screens, [&](const engine::Template& screen) { return matches(screen.Instantiate(&bench)); });
    bench.DestroyImmediate();
    if (found == Screens.end())
        throw std::invalid_argument("There is no screen with TScreenType");
    return *found;
}

void ScreensConfig::Read(engine::RecordReader& read)
{
    read("Screens", Screens);
}

} // namespace game
