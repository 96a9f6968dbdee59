#pragma once

#include "engine/assets/Record.h"
#include "engine/scene/Template.h"

namespace game {

/// The screens that are created on demand rather than placed in a scene.
struct ScreensConfig {
    std::vector<engine::Template> Screens;

    /// The first template whose root carries a TScreenType or a subclass of it. Throws when there is none.
    template<class TScreenType>
    const engine::Template& GetScreenByType() const
    {
        return FindScreen([](const engine::GameObject& root) { return root.GetComponent<TScreenType>() != nullptr; });
    }

    void Read(engine::RecordReader& read);

private:
    const engine::Template& FindScreen(bool (*matches)(const engine::GameObject&)) const;
};

} // namespace game
