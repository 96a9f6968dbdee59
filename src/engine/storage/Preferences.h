#pragma once

#include "engine/core/Json.h"

#include <stdexcept>

namespace engine {

/// The save cannot be used, as when another running game holds it.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The key-value store of everything that the game remembers. Keys are case-sensitive, reads come from memory, and a
/// value of another type reads as the default. Until Open is called it lives in memory alone.
class Preferences {
public:
    /// Loads the save in `folder`, creating both if need be. An unreadable save is moved aside, with a warning.
    static void Open(const std::string& folder);
    /// Commits, lets go of the save and forgets every value.
    static void Close();
    /// The game's folder under the XDG data folder.
    static std::string DefaultFolder();

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    /// Every value, by key.
    static Json All();

    /// Commits everything written so far at this step's end, in one transaction.
    static void Save();
    /// Commits now. A failed write is logged, and tried again at the next save.
    static void Commit();

private:
    friend class Loop;
    static void CommitIfSaved();
};

} // namespace engine
