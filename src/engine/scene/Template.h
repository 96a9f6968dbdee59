#pragma once

#include "engine/scene/GameObject.h"

#include <optional>

namespace engine {

/// A recipe for an object tree. Its builder fills an inactive root; the finished tree's created and enabled callbacks
/// then run inside Instantiate. A cheap value: empty, a registered path (as in asset files), or a builder of its own.
class Template {
public:
    using Builder = std::function<void(GameObject& root)>;
    /// Reads the data behind a path and returns its builder. Throws when the data is missing or bad.
    using Loader = std::function<Builder(const std::string& path)>;

    Template() = default;
    /// Refers to a registered path, which is looked up at first use.
    explicit Template(std::string path) : _path(std::move(path)) {}
    /// An unregistered template, for wiring. Its instances are called `name`.
    Template(std::string name, Builder builder);

    /// Registering a path again replaces its builder.
    static void Register(std::string path, Builder builder);
    /// Serves every path that begins with `prefix`, such as "Levels/". Each is loaded once.
    static void RegisterFolder(std::string prefix, Loader loader);
    /// True when `path` is registered, or is a data file in a registered folder.
    static bool Exists(const std::string& path);
    /// Looks the path up now. Throws AssetError when there is no such template.
    static Template Load(std::string path);
    /// Every registered path, and every data file of the registered folders.
    static std::vector<std::string> AllPaths();

    explicit operator bool() const { return !_path.empty(); }
    const std::string& Path() const { return _path; }
    bool operator==(const Template& other) const { return _path == other._path; }

    /// The root is named after the path's last segment and keeps the local pose that the builder gave it. Under a
    /// parent that is itself being built, the callbacks wait for that parent.
    GameObject& Instantiate(GameObject* parent = nullptr) const;
    /// The same at a world pose, which is set before any callback runs.
    GameObject& Instantiate(Vector3 position, Quaternion rotation, GameObject* parent = nullptr) const;

    /// The same, returning the root's component T.
    template<class T>
    T& Instantiate(GameObject* parent = nullptr) const
    {
        return Instantiate(parent).template RequireComponent<T>();
    }
    template<class T>
    T& Instantiate(Vector3 position, Quaternion rotation, GameObject* parent = nullptr) const
    {
        return Instantiate(position, rotation, parent).template RequireComponent<T>();
    }

    /// Runs the builder on an object that is being built, so that one template can extend another.
    void BuildInto(GameObject& root) const;

private:
    struct Pose {
        Vector3 position;
        Quaternion rotation;
    };
    GameObject& Build(GameObject* parent, const std::optional<Pose>& pose) const;

    std::string _path;
    std::shared_ptr<const Builder> _builder;
};

} // namespace engine
