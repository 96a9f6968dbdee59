#pragma once

#include "engine/render/Material.h"

namespace engine {

/// The scene's sky, fog and light: `RenderSettings::Current().fogEnd = 80`.
struct RenderSettings {
    std::shared_ptr<Material> skybox; ///< With the shader Sky. Null for a plain blue one.
    bool isFogEnabled = false;
    Color fogColor = Color::Hex(0xCDEFFF); ///< With fog on, also the sky's colour at the horizon.
    float fogStart = 50;                   ///< Linear between these distances from the camera.
    float fogEnd = 81;

    static RenderSettings& Current();
    /// The sun comes with the sky's material, so that it changes with it.
    Sun GetSun() const;
};

} // namespace engine
