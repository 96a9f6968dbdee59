#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"

namespace engine {

enum class LoadStatus { Pending, Succeeded, Failed };

namespace detail {
struct AssetLoad {
    LoadStatus status = LoadStatus::Pending;
    bool isReleased = false;
    std::shared_ptr<void> result;
    std::string error;
};
std::shared_ptr<AssetLoad> StartLoad(std::function<std::shared_ptr<void>()> load);
} // namespace detail

/// One asynchronous load, shared by its copies. It always ends, in a later step; a routine can await it.
template<class T>
class AssetHandle {
public:
    AssetHandle() = default;
    explicit AssetHandle(std::shared_ptr<detail::AssetLoad> load) : _load(std::move(load)) {}

    /// False for an empty or released handle.
    bool IsValid() const { return _load && !_load->isReleased; }
    LoadStatus Status() const { return _load ? _load->status : LoadStatus::Failed; }
    bool IsDone() const { return Status() != LoadStatus::Pending; }
    /// Null unless the load succeeded and is not released.
    std::shared_ptr<T> Result() const { return IsValid() ? std::static_pointer_cast<T>(_load->result) : nullptr; }
    /// Why the load failed.
    std::string Error() const { return _load ? _load->error : std::string(); }

    void Release() const
    {
        if (_load) {
            _load->isReleased = true;
            _load->result = nullptr;
        }
    }

    auto operator co_await() const
    {
        return Until([this] { return IsDone(); });
    }

private:
    std::shared_ptr<detail::AssetLoad> _load;
};

/// A record's field that names an asset (a record or a Template) without loading it. The path is also its GUID.
template<class T>
class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string path) : _path(std::move(path)) {}

    const std::string& Guid() const { return _path; }
    /// True for a path of nothing but white space.
    bool IsEmpty() const { return _path.find_first_not_of(" \t\r\n") == std::string::npos; }

    /// Starts a load, which the reference remembers.
    AssetHandle<T> LoadAsync() const
    {
        _handle = AssetHandle<T>(detail::StartLoad([path = _path]() -> std::shared_ptr<void> {
            if constexpr (std::is_same_v<T, Template>)
                return std::make_shared<Template>(Template::Load(path));
            else
                return Assets::Load<T>(path);
        }));
        return _handle;
    }
    /// The latest load.
    const AssetHandle<T>& Handle() const { return _handle; }
    void Release() const { _handle.Release(); }

private:
    std::string _path;
    mutable AssetHandle<T> _handle;
};

template<class T>
void ReadValue(const Field& field, AssetReference<T>& reference)
{
    reference = AssetReference<T>(field.As<std::string>());
}

} // namespace engine
