#pragma once

#include "engine/assets/Record.h"

#include <functional>
#include <memory>
#include <typeinfo>

namespace engine {

/// The game's data by resource path: "Configs/GameConfig" is assets/Configs/GameConfig.json. Each asset is loaded once
/// and shared, changes included. A type that is not JSON offers `static std::shared_ptr<T> LoadAsset(path)`.
class Assets {
public:
    /// Replaces the assets folder, which by default is share/marovane/assets beside the program's bin folder.
    static void SetRoot(std::string folder);
    static const std::string& Root();

    /// Throws AssetError when the asset is missing or malformed.
    template<class T>
    static std::shared_ptr<T> Load(const std::string& path)
    {
        return std::static_pointer_cast<T>(LoadShared(typeid(T), path, &Create<T>));
    }
    /// Null when there is no such JSON asset; a malformed one still throws.
    template<class T>
    static std::shared_ptr<T> TryLoad(const std::string& path)
    {
        return Exists(path) || IsLoaded(typeid(T), path) ? Load<T>(path) : nullptr;
    }
    /// Files an asset made in code under `path`, in place of any that was loaded.
    template<class T>
    static void Put(const std::string& path, std::shared_ptr<T> asset)
    {
        PutShared(typeid(T), path, std::move(asset));
    }
    /// Forgets the assets that nothing else holds; their next load reads the file again.
    static void ReleaseUnused();

    static bool Exists(const std::string& path, std::string_view extension = ".json");
    /// The resource paths under `folder`, subfolders included, sorted.
    static std::vector<std::string> List(const std::string& folder, std::string_view extension = ".json");
    /// The bytes of a file among the assets, or among those the build bakes (".png" for each ".svg", and the font).
    static std::string ReadFile(const std::string& path, std::string_view extension);
    static Json ReadJson(const std::string& path);

private:
    using Factory = std::shared_ptr<void> (*)(const std::string& path);

    template<class T>
    static std::shared_ptr<void> Create(const std::string& path)
    {
        if constexpr (requires { T::LoadAsset(path); }) {
            return T::LoadAsset(path);
        } else {
            const Json json = ReadJson(path);
            auto asset = std::make_shared<T>();
            ReadValue(Field(json, path + ".json"), *asset);
            return asset;
        }
    }

    static std::shared_ptr<void> LoadShared(const std::type_info& type, const std::string& path, Factory create);
    static void PutShared(const std::type_info& type, const std::string& path, std::shared_ptr<void> asset);
    static bool IsLoaded(const std::type_info& type, const std::string& path);
};

/// A field that refers to another asset: its path (shared), a record in place, or null.
template<class T>
void ReadValue(const Field& field, std::shared_ptr<T>& asset)
{
    using Plain = std::remove_const_t<T>;
    if (field.Value().IsNull()) {
        asset = nullptr;
    } else if (field.Value().IsString()) {
        try {
            asset = Assets::Load<Plain>(field.Value().AsString());
        } catch (const AssetError& error) {
            field.Fail(error.what());
        }
    } else if constexpr (requires(Plain & plain) { ReadValue(field, plain); }) {
        auto inPlace = std::make_shared<Plain>();
        ReadValue(field, *inPlace);
        asset = std::move(inPlace);
    } else {
        field.Fail("must be an asset's path");
    }
}

} // namespace engine
