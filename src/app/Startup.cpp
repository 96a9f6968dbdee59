#include "app/Startup.h"

#include "content/Content.h"
#include "device/Journal.h"
#include "device/Profile.h"
#include "engine/assets/Assets.h"
#include "engine/input/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"

#include <fstream>

namespace app {

engine::Json ReadJsonFile(const std::string& path)
{
    std::ifstream file(path);
    std::string error = "cannot be read";
    if (file)
        if (auto json = engine::Json::Parse(std::string(std::istreambuf_iterator<char>(file), {}), &error))
            return *json;
    throw engine::AssetError(fmt::format("{}: {}", path, error));
}

void Prepare(const Options& options)
{
    if (!options.assetsFolder.empty())
        engine::Assets::SetRoot(options.assetsFolder);
    engine::Screen::SetSize(options.width, options.height);
    device::Profile::Apply(options.deviceFile.empty() ? engine::Json::Object{} : ReadJsonFile(options.deviceFile),
                           options.deviceFile);

    const std::string folder = options.dataFolder.empty() ? engine::Preferences::DefaultFolder() : options.dataFolder;
    engine::Preferences::Open(folder);
    device::Journal::Open(folder);
}

void Launch()
{
    content::RegisterAll();
    engine::Scene::Load("Game");
}

} // namespace app
