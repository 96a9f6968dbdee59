/*
 * Holds the one shared settings object; without a skybox, its sun is a default one.
 */
#include "engine/render/RenderSettings.h"

namespace engine {

RenderSettings& RenderSettings::Current()
{
    static RenderSettings settings;
    return settings;
}

Sun RenderSettings::GetSun() const
{
    return skybox ? skybox->GetSun() : Sun();
}

} // namespace engine
