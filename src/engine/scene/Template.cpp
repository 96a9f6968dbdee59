/*
 * Maps paths to builder functions and runs a builder on a fresh root object to make an instance.
 * Builders are either registered directly or made on first use by the loader of the folder that
 * holds the path, and then kept in the shared registry. A new root is held inactive while it is
 * built and placed; only then does RefreshActive settle its state.
 */
#include "engine/scene/Template.h"

#include "engine/assets/Assets.h"
#include "engine/core/Immortal.h"

#include <map>

namespace engine {

namespace {

struct Registry {
    std::map<std::string, std::shared_ptr<const Template::Builder>> builders;
    std::map<std::string, Template::Loader> folders;

    /// The loader of the innermost folder that holds `path`.
    const Template::Loader* LoaderFor(const std::string& path) const
    {
        // The map is sorted, and of two prefixes of one path the shorter sorts first, so walking
        // backwards meets the longest match first: "Scenes/Menu/Main" finds "Scenes/Menu/" before
        // "Scenes/".
        const auto folder = std::find_if(folders.rbegin(), folders.rend(),
                                         [&](const auto& entry) { return path.starts_with(entry.first); });
        return folder != folders.rend() ? &folder->second : nullptr;
    }

    std::shared_ptr<const Template::Builder> Resolve(const std::string& path)
    {
        if (const auto known = builders.find(path); known != builders.end())
            return known->second;
        const Template::Loader* loader = LoaderFor(path);
        if (!loader)
            throw AssetError(fmt::format("There is no template \"{}\"", path));
        // Stored only after the loader has returned, so a loader that throws leaves no entry and
        // runs again at the next request.
        auto builder = std::make_shared<const Template::Builder>((*loader)(path));
        return builders[path] = std::move(builder);
    }
};

} // namespace

Template::Template(std::string name, Builder builder)
    : _path(std::move(name)), _builder(std::make_shared<const Builder>(std::move(builder)))
{}

void Template::Register(std::string path, Builder builder)
{
    // Replaces an earlier builder of that path. Templates already loaded share ownership of the
    // old one and go on using it.
    Immortal<Registry>().builders[std::move(path)] = std::make_shared<const Builder>(std::move(builder));
}

void Template::RegisterFolder(std::string prefix, Loader loader)
{
    Immortal<Registry>().folders[std::move(prefix)] = std::move(loader);
}

bool Template::Exists(const std::string& path)
{
    const Registry& registry = Immortal<Registry>();
    // Answers without running the loader, so a path that exists may still fail to load.
    return registry.builders.contains(path) || (registry.LoaderFor(path) && Assets::Exists(path));
}

Template Template::Load(std::string path)
{
    Template loaded(std::move(path));
    loaded._builder = Immortal<Registry>().Resolve(loaded._path);
    return loaded;
}

std::vector<std::string> Template::AllPaths()
{
    const Registry& registry = Immortal<Registry>();
    std::vector<std::string> paths;
    for (const auto& [path, builder] : registry.builders)
        paths.push_back(path);
    for (const auto& [prefix, loader] : registry.folders)
        std::ranges::move(Assets::List(prefix), std::back_inserter(paths));
    // A path loaded from a folder appears both among the builders and in the folder's listing.
    // Sorting puts the copies side by side, as std::unique needs.
    std::ranges::sort(paths);
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    return paths;
}

GameObject& Template::Instantiate(GameObject* parent) const
{
    return Build(parent, {});
}

GameObject& Template::Instantiate(Vector3 position, Quaternion rotation, GameObject* parent) const
{
    return Build(parent, Pose{position, rotation});
}

void Template::BuildInto(GameObject& root) const
{
    // The local pointer keeps the builder alive while it runs, even if it registers another under
    // the same path.
    const std::shared_ptr<const Builder> builder = _builder ? _builder : Immortal<Registry>().Resolve(_path);
    (*builder)(root);
}

GameObject& Template::Build(GameObject* parent, const std::optional<Pose>& pose) const
{
    // "Scenes/Menu" names the root "Menu". Without a slash, npos + 1 wraps to 0 and the whole path
    // is the name.
    GameObject& root = GameObject::Create(_path.substr(_path.rfind('/') + 1), parent);
    root._layer = 0;
    root._isBeingBuilt = true;
    root._isActiveInHierarchy = false;
    try {
        BuildInto(root);
    } catch (...) {
        // Removes the half-built object before the caller sees the exception.
        root.DestroyImmediate();
        throw;
    }
    // Applied after the builder, so a given pose overrides the one the builder set on the root.
    if (pose) {
        root.SetPosition(pose->position);
        root.SetRotation(pose->rotation);
    }
    root._isBeingBuilt = false;
    root.RefreshActive();
    return root;
}

} // namespace engine
