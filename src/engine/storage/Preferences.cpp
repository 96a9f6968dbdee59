/*
 * Keeps settings in memory in one shared Store and writes only the differences to disk. Open fills
 * the values from a SaveFile, getters read them, and setters and deletions change them while
 * noting each change in a second map. Commit hands that map to the file and empties it. Save
 * merely raises a flag, which CommitIfSaved later turns into one Commit, so many saves in a step
 * cost one write.
 */
#include "engine/storage/Preferences.h"

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/storage/SaveFile.h"

#include <cstdlib>

namespace engine {

namespace {

struct Store {
    std::unique_ptr<SaveFile> file;
    SaveFile::Values values;
    SaveFile::Changes uncommitted;
    bool isSaveRequested = false;

    // Null both for a missing key and for a value of another type, so the getters fall back in
    // either case.
    template<class T>
    const T* Find(std::string_view key) const
    {
        const auto entry = values.find(key);
        return entry != values.end() ? std::get_if<T>(&entry->second) : nullptr;
    }

    void Set(std::string_view key, SaveFile::Value value)
    {
        // Setting an equal value leaves nothing to write. The type counts too: the int 1 and the
        // float 1 differ, so the change is stored.
        if (const auto entry = values.find(key); entry != values.end() && entry->second == value)
            return;
        // Copied here first, because the next line moves the value away.
        uncommitted[std::string(key)] = value;
        values[std::string(key)] = std::move(value);
    }
};

} // namespace

void Preferences::Open(const std::string& folder)
{
    // The old save must let go of its folder lock first, or opening the same folder again would be
    // refused. Values set before Open are forgotten here.
    Close();
    auto file = std::make_unique<SaveFile>(folder);
    // If Read throws, the store still has no file, and the local pointer releases the lock.
    Immortal<Store>().values = file->Read();
    Immortal<Store>().file = std::move(file);
}

void Preferences::Close()
{
    Commit();
    Immortal<Store>() = {};
}

std::string Preferences::DefaultFolder()
{
    // Only an absolute path counts; an unset, empty or relative one falls through to HOME.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return std::string(data) + "/marovane";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/marovane";
    throw StorageError("Neither XDG_DATA_HOME nor HOME is set: name a folder for the save with --data");
}

int Preferences::GetInt(std::string_view key, int fallback)
{
    const int* value = Immortal<Store>().Find<int>(key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback)
{
    const float* value = Immortal<Store>().Find<float>(key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback)
{
    const std::string* value = Immortal<Store>().Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value)
{
    Immortal<Store>().Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value)
{
    Immortal<Store>().Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value)
{
    Immortal<Store>().Set(key, std::string(value));
}

bool Preferences::HasKey(std::string_view key)
{
    return Immortal<Store>().values.contains(key);
}

void Preferences::DeleteKey(std::string_view key)
{
    Store& store = Immortal<Store>();
    if (const auto entry = store.values.find(key); entry != store.values.end()) {
        // The empty value tells the file to delete the key. It is noted before the erase, which
        // destroys entry->first.
        store.uncommitted[entry->first] = std::nullopt;
        store.values.erase(entry);
    }
}

void Preferences::DeleteAll()
{
    // The key passed in belongs to the entry that DeleteKey erases, so DeleteKey must not use its
    // argument after the erase.
    for (const SaveFile::Values& values = Immortal<Store>().values; !values.empty();)
        DeleteKey(values.begin()->first);
}

Json Preferences::All()
{
    Json::Object all;
    for (const auto& [key, value] : Immortal<Store>().values)
        all.emplace_back(key, std::visit([](const auto& content) { return Json(content); }, value));
    return all;
}

void Preferences::Save()
{
    Immortal<Store>().isSaveRequested = true;
}

void Preferences::Commit()
{
    Store& store = Immortal<Store>();
    // Lowered before the write, so a failing disk is not tried again at every step but only at the
    // next request.
    store.isSaveRequested = false;
    try {
        // Without a file the changes are dropped, while the values stay readable in memory.
        if (store.file && !store.uncommitted.empty())
            store.file->Write(store.uncommitted);
        // Skipped when Write throws, which keeps the changes for the next commit.
        store.uncommitted.clear();
    } catch (const StorageError& error) {
        Log::Error(error.what());
    }
}

void Preferences::CommitIfSaved()
{
    if (Immortal<Store>().isSaveRequested)
        Commit();
}

} // namespace engine
