/*
 * Reads and writes the preferences as rows of one SQLite table. The constructor locks the folder
 * for the object's lifetime, and the database is opened at the first Read or Write. Check turns
 * SQLite's result codes into exceptions of two kinds: damage, which makes Read set the file aside
 * and return nothing, and other trouble, which is passed to the caller. A failed Write closes the
 * connection, and the next call opens it again.
 */
#include "engine/storage/SaveFile.h"

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

namespace engine {

namespace fs = std::filesystem;

namespace {

/// The file holds something other than a sound save.
class DamagedError : public StorageError {
public:
    using StorageError::StorageError;
};

int Check(sqlite3* database, int code)
{
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE)
        return code;
    const std::string message = sqlite3_errmsg(database);
    // SQLITE_ERROR counts as damage because the statements here are fixed: it arises when, say,
    // the file is a database without the expected table or columns.
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR)
        throw DamagedError(message);
    throw StorageError(message);
}

} // namespace

// Owns one prepared statement. It has to be destroyed before its connection closes, since
// sqlite3_close refuses while statements remain. Parameters count from 1, columns from 0.
class SaveFile::Statement {
public:
    Statement(sqlite3* database, const char* sql) : _database(database)
    {
        // On failure SQLite leaves the statement null, so nothing leaks although the destructor
        // does not run.
        Check(database, sqlite3_prepare_v2(database, sql, -1, &_statement, nullptr));
    }
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(_statement); }

    void Bind(int index, int value) { sqlite3_bind_int(_statement, index, value); }
    void Bind(int index, float value) { sqlite3_bind_double(_statement, index, value); }
    void Bind(int index, const std::string& value)
    {
        // SQLITE_STATIC means that SQLite keeps the pointer without copying, so the string must
        // live until the statement has run. The explicit size keeps zero bytes inside the text.
        sqlite3_bind_text64(_statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    /// True while there is a row; afterwards the statement can run again.
    bool Step()
    {
        const bool hasRow = Check(_database, sqlite3_step(_statement)) == SQLITE_ROW;
        // A statement must be reset before new values can be bound, and Write reuses its two for
        // every change.
        if (!hasRow)
            sqlite3_reset(_statement);
        return hasRow;
    }

    std::string Text(int column) const
    {
        // The text is fetched before its size, since fetching may convert the column and so change
        // the number of bytes.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(_statement, column))) : "";
    }

    /// Empty for what the store itself never writes.
    std::optional<Value> Column(int column) const
    {
        const int type = sqlite3_column_type(_statement, column);
        if (type == SQLITE_TEXT)
            return Text(column);
        if (type == SQLITE_FLOAT)
            return static_cast<float>(sqlite3_column_double(_statement, column));
        // An integer beyond int's range, such as 3000000000, is left out and not cut down to fit.
        if (type == SQLITE_INTEGER && std::in_range<int>(sqlite3_column_int64(_statement, column)))
            return sqlite3_column_int(_statement, column);
        return std::nullopt;
    }

private:
    sqlite3* _database;
    sqlite3_stmt* _statement = nullptr;
};

SaveFile::SaveFile(const std::string& folder) : _path(folder + "/save.db"), _database(nullptr, sqlite3_close)
{
    std::error_code ignored;
    // A failure here is ignored because opening the folder on the next lines reports it.
    fs::create_directories(folder, ignored);
    // The folder itself is locked, which needs no free space and ends with the process however that ends.
    _lock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_lock < 0)
        throw StorageError(fmt::format("The save folder {} cannot be used: {}", folder, std::strerror(errno)));
    // LOCK_NB makes this fail at once when the folder is held, where a plain lock would wait for
    // the other game to quit.
    if (flock(_lock, LOCK_EX | LOCK_NB) != 0) {
        // The destructor does not run when a constructor throws, so the descriptor is closed by
        // hand.
        close(_lock);
        throw StorageError(fmt::format("Another running game is using the save in {}", folder));
    }
}

SaveFile::~SaveFile()
{
    // Closing the database can still write its log back into the file, so the lock is held until
    // that is done.
    _database.reset();
    close(_lock);
}

SaveFile::Values SaveFile::Read()
{
    try {
        // The handler for damage must stand first, since DamagedError is a StorageError too. An
        // error from MoveAside leaves this method unhandled.
        return ReadTable();
    } catch (const DamagedError& error) {
        // The connection is closed before its files are renamed.
        _database.reset();
        Log::Warning("The save cannot be read ({}). It is kept as {}, and the game starts fresh.", error.what(),
                     MoveAside());
        return {};
    } catch (const StorageError& error) {
        throw StorageError(fmt::format("The save {} cannot be opened: {}", _path, error.what()));
    }
}

void SaveFile::Write(const Changes& changes)
{
    try {
        Connect();
        Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; BEGIN;"
                "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
        Statement put(_database.get(), "INSERT OR REPLACE INTO preferences VALUES (?, ?)");
        Statement remove(_database.get(), "DELETE FROM preferences WHERE key = ?");
        for (const auto& [key, value] : changes) {
            Statement& statement = value ? put : remove;
            statement.Bind(1, key);
            if (value)
                std::visit([&](const auto& content) { statement.Bind(2, content); }, *value);
            statement.Step();
        }
        Execute("COMMIT");
    } catch (const StorageError& error) {
        // The two statements are already gone by now, as they were local to the try block, so the
        // connection can close.
        _database.reset(); // Rolls back.
        throw StorageError(fmt::format("The save {} could not be written: {}", _path, error.what()));
    }
}

void SaveFile::Connect()
{
    if (_database)
        return;
    sqlite3* database = nullptr;
    const int code = sqlite3_open(_path.c_str(), &database);
    // Taken over before the check, because sqlite3_open usually hands out a connection even when
    // it fails, and that one must be closed too.
    _database.reset(database);
    Check(database, code);
    // With no other process to share with, the log's index stays in memory, so a full disk can still be read.
    Execute("PRAGMA locking_mode = EXCLUSIVE");
}

void SaveFile::Execute(const char* sql)
{
    Check(_database.get(), sqlite3_exec(_database.get(), sql, nullptr, nullptr, nullptr));
}

SaveFile::Values SaveFile::ReadTable()
{
    Values values;
    Connect();
    // Stops at the first problem found. A sound file gives the single row "ok".
    if (Statement check(_database.get(), "PRAGMA quick_check(1)"); check.Step() && check.Text(0) != "ok")
        throw DamagedError("it fails its integrity check");
    // A new file has no tables yet. Without this test the query below would fail and the empty
    // file would count as damaged.
    if (!Statement(_database.get(), "SELECT 1 FROM sqlite_master").Step())
        return values;
    // Rows whose value has an unexpected type are skipped, and the rest still load.
    for (Statement rows(_database.get(), "SELECT key, value FROM preferences"); rows.Step();)
        if (std::optional<Value> value = rows.Column(1))
            values.emplace(rows.Text(0), std::move(*value));
    return values;
}

std::string SaveFile::MoveAside()
{
    std::string aside;
    // Takes the first free number: if the name ending in 1 exists, the file gets 2, so earlier
    // copies are not overwritten.
    for (int number = 1; aside.empty() || fs::exists(aside); ++number)
        aside = fmt::format("{}.damaged-{}", _path, number);

    std::error_code error;
    // The write-ahead log keeps its place beside the renamed database and does not linger next to
    // the fresh one. There may be no log, so this error is overwritten by the next rename, which
    // is the one that counts.
    fs::rename(_path + "-wal", aside + "-wal", error);
    fs::rename(_path, aside, error);
    if (error)
        throw StorageError(fmt::format("The damaged save {} cannot be moved aside: {}", _path, error.message()));
    return aside;
}

} // namespace engine
