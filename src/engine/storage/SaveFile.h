#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

struct sqlite3;

namespace engine {

/// The preferences on disk: one SQLite table, in a folder that one process holds at a time.
class SaveFile {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    /// An empty value deletes its key.
    using Changes = std::map<std::string, std::optional<Value>, std::less<>>;

    /// Throws StorageError when the folder cannot be used or another process holds it.
    explicit SaveFile(const std::string& folder);
    SaveFile(const SaveFile&) = delete;
    ~SaveFile();

    /// A damaged file is moved aside and reads as empty. Throws StorageError when it is sound but out of reach.
    Values Read();
    /// All or nothing. Throws StorageError.
    void Write(const Changes& changes);

private:
    class Statement;

    void Connect();
    void Execute(const char* sql);
    Values ReadTable();
    std::string MoveAside();

    std::string _path;
    int _lock;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
};

} // namespace engine
