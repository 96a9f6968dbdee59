#include "app/Startup.h"

#include "content/Content.h"
#include "device/Journal.h"
#include "device/Profile.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"

#include <malloc.h>

#include <fstream>

namespace app {

std::string ReadOutsideFile(std::istream& file, const std::string& path)
{
    constexpr std::streamsize MAX_BYTES = 1 << 20;
    std::string text(MAX_BYTES + 1, '\0');
    file.read(text.data(), MAX_BYTES + 1);
    if (file.gcount() > MAX_BYTES)
        throw engine::AssetError(fmt::format("{}: is too large, over {} MiB", path, MAX_BYTES >> 20));
    text.resize(static_cast<std::size_t>(file.gcount()));
    return text;
}

engine::Json ReadJsonFile(const std::string& path)
{
    std::ifstream file(path);
    std::string error = "cannot be read";
    if (file)
        if (auto json = engine::Json::Parse(ReadOutsideFile(file, path), &error))
            return *json;
    throw engine::AssetError(fmt::format("{}: {}", path, error));
}

namespace {

/// A damaged asset does not mend itself, so the game stops with its error instead of waiting for it for ever.
void StopAtDamagedAsset(engine::Severity severity, std::string_view)
{
    if (severity != engine::Severity::Error || !std::current_exception())
        return;
    try {
        throw;
    } catch (const engine::AssetError&) {
        engine::Application::RequestQuit(EXIT_FAILURE);
    } catch (...) {
        // Any other exception ends only the callback that threw it.
    }
}

} // namespace

void Prepare(const Options& options)
{
    // Left to itself the allocator raises this limit as it goes, and then keeps every picture that was ever freed.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);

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
    engine::Log::OnMessage().Subscribe(engine::Owner::Forever(), StopAtDamagedAsset);
    // Each picture frees and takes back some megabytes of the graphics stack's working memory. Handing them to the
    // system and faulting them in again cost about a third of the drawing thread's time, so they are kept between
    // pictures; what a scene no longer uses still goes back when the next one has loaded.
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    engine::Scene::OnLoaded().Subscribe(engine::Owner::Forever(), [] { malloc_trim(0); });
    content::RegisterAll();
    engine::Scene::Load("Game");
}

} // namespace app
