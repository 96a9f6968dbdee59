/*
 * Finds, reads and caches the assets, and merges JSON files over the ones they extend. The
 * functions share one Library, which holds the folders, the patches that stand in for files, and
 * the loaded objects by type and path. A JSON read takes a patch if there is one, and otherwise
 * the file and, step by step, the assets below it. Asynchronous loads are queued for the main
 * thread and report through a state that their handles share.
 */
#include "engine/assets/Assets.h"

#include "engine/assets/AssetPatch.h"
#include "engine/assets/AssetReference.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <typeindex>

namespace engine {

namespace fs = std::filesystem;

namespace {

struct Library {
    Library()
    {
        // A program at /opt/game/bin/app gets its folders under /opt/game/share. If the link
        // cannot be read the path is empty, and the folders become relative to the working
        // directory.
        std::error_code ignored;
        const fs::path share =
            fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "share/marovane";
        root = share / "assets";
        bakedRoot = share / "baked";
    }

    std::optional<fs::path> Locate(const std::string& name) const
    {
        std::error_code ignored;
        // The asset folder comes first, so a file there hides a baked one of the same name.
        for (const std::string& folder : {root, bakedRoot})
            if (fs::path file = folder + '/' + name; fs::is_regular_file(file, ignored))
                return file;
        return std::nullopt;
    }

    std::string root;
    std::string bakedRoot;
    /// Read in place of their files.
    std::map<std::string, Json> patched;
    /// Null while the asset is being read.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> loaded;
};

/// Objects merge member by member; any other value replaces the one below it.
Json Overlay(Json base, const Json& top)
{
    // With b = {c: 2, d: 3} below and b = {c: 5} on top, b becomes {c: 5, d: 3}. Arrays are not
    // merged but replaced whole.
    if (!base.IsObject() || !top.IsObject())
        return top;
    for (const auto& [name, value] : top.AsObject())
        if (name != "extends")
            base.Set(name, Overlay(base[name], value));
    return base;
}

/// A file that names another asset in "extends" holds only what differs from that one.
Json ReadExtended(const std::string& path, int depth)
{
    constexpr int MAX_DEPTH = 8;
    // A patch was merged when it was stored, so it is returned as it is. Assets that extend a
    // patched one get the patch too, because their base is read through here.
    const auto& patched = Immortal<Library>().patched;
    if (const auto found = patched.find(path); found != patched.end())
        return found->second;

    std::string error;
    std::optional<Json> json = Json::Parse(Assets::ReadFile(path, ".json"), &error);
    if (!json)
        throw AssetError(fmt::format("{}.json: {}", path, error));

    const Json* base = json->Find("extends");
    if (!base)
        return std::move(*json);
    // The asset asked for has depth 0, so up to eight bases can follow it. A circle runs into this
    // limit instead of recursing without end.
    if (depth == MAX_DEPTH || !Assets::Exists(base->AsString()))
        throw AssetError(fmt::format("{}.json: extends: must name another asset, and not go round in a circle", path));
    return Overlay(ReadExtended(base->AsString(), depth + 1), *json);
}

} // namespace

// A second patch for the same path lies over the first, since the read already returns the patched
// asset. Objects that are already loaded are not rebuilt, so a patch has to come before the first
// load.
void PatchAsset(const std::string& path, const Json& patch)
{
    const Json patched = Assets::Exists(path) ? Overlay(Assets::ReadJson(path), patch) : patch;
    Immortal<Library>().patched[path] = patched;
}

void Assets::SetRoot(std::string folder)
{
    Immortal<Library>().root = std::move(folder);
}

const std::string& Assets::Root()
{
    return Immortal<Library>().root;
}

// A count of 1 means that only the cache holds the asset. An entry that is still being read is
// null and counts 0, so it stays.
void Assets::ReleaseUnused()
{
    // Releasing one asset may leave others unused.
    while (std::erase_if(Immortal<Library>().loaded, [](const auto& entry) { return entry.second.use_count() == 1; })) {
    }
}

// Patches stand in for JSON only; other extensions need a real file.
bool Assets::Exists(const std::string& path, std::string_view extension)
{
    const Library& library = Immortal<Library>();
    return (extension == ".json" && library.patched.contains(path)) || library.Locate(path + std::string(extension));
}

// Looks in the asset folder alone, not among baked files or patches. A folder that does not exist
// gives an empty list. The paths are sorted because a directory has no fixed order, and have no
// extension, as the reading functions expect.
std::vector<std::string> Assets::List(const std::string& folder, std::string_view extension)
{
    std::vector<std::string> paths;
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(fs::path(Root()) / folder, ignored))
        if (entry.path().extension() == extension)
            paths.push_back(entry.path().lexically_relative(Root()).replace_extension());
    std::ranges::sort(paths);
    return paths;
}

// Reads the file itself and does not look at patches.
std::string Assets::ReadFile(const std::string& path, std::string_view extension)
{
    const std::string name = path + std::string(extension);
    const std::optional<fs::path> location = Immortal<Library>().Locate(name);
    if (!location)
        throw AssetError(fmt::format("{}: there is no such file in {}", name, Root()));
    const std::ifstream file(*location, std::ios::binary);
    if (!file)
        throw AssetError(fmt::format("{}: cannot be read", name));
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

Json Assets::ReadJson(const std::string& path)
{
    return ReadExtended(path, 0);
}

std::shared_ptr<void> Assets::LoadShared(const std::type_info& type, const std::string& path, Factory create)
{
    auto& loaded = Immortal<Library>().loaded;
    // The null entry goes in before the asset is created, so an asset that asks for itself on the
    // way finds it and fails below instead of recursing. Other assets may be added meanwhile, as a
    // map keeps its iterators valid.
    const auto [entry, isNew] = loaded.try_emplace({type, path});
    if (isNew) {
        try {
            entry->second = create(path);
        } catch (...) {
            // Without this the null would remain, and a later try would be reported as a reference
            // to itself.
            loaded.erase(entry);
            throw;
        }
    }
    if (!entry->second)
        throw AssetError(fmt::format("{}.json: refers to itself", path));
    return entry->second;
}

// Replaces what is cached under the key; those who hold the former object keep it.
void Assets::PutShared(const std::type_info& type, const std::string& path, std::shared_ptr<void> asset)
{
    Immortal<Library>().loaded[{type, path}] = std::move(asset);
}

// Also true while the asset is still being read.
bool Assets::IsLoaded(const std::type_info& type, const std::string& path)
{
    return Immortal<Library>().loaded.contains({type, path});
}

std::shared_ptr<detail::AssetLoad> detail::StartLoad(std::function<std::shared_ptr<void>()> load)
{
    auto state = std::make_shared<AssetLoad>();
    // The task shares the state, so the load runs even if no handle is left.
    MainThread::Post(Owner::Forever(), [state, load = std::move(load)] {
        try {
            // A load that is released before its turn is skipped but still ends, so a routine that
            // awaits it goes on, with a null result.
            if (!state->isReleased)
                state->result = load();
            state->status = LoadStatus::Succeeded;
        } catch (const std::exception& failure) {
            state->status = LoadStatus::Failed;
            state->error = failure.what();
            Log::Error(state->error);
        }
    });
    return state;
}

} // namespace engine
