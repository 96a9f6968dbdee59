#include "device/Journal.h"

#include "engine/core/Immortal.h"

#include <filesystem>
#include <fstream>

namespace device {

namespace {

/// A write that fails is dropped: the journal must never get in the game's way.
struct JournalFile {
    void Append(const std::string& line)
    {
        if (size + line.size() > maxBytes) {
            std::error_code ignored;
            std::filesystem::rename(folder + "/journal.jsonl", folder + "/journal.old.jsonl", ignored);
            Open(std::ios::trunc);
        }
        stream << line << std::flush;
        size += line.size();
    }

    void Open(std::ios::openmode mode)
    {
        stream = std::ofstream(folder + "/journal.jsonl", mode | std::ios::ate);
        size = static_cast<std::size_t>(std::max<std::streamoff>(stream.tellp(), 0));
    }

    std::string folder;
    std::ofstream stream;
    std::size_t size = 0;
    std::size_t maxBytes = 0;
};

} // namespace

engine::Json Journal::Entry::ToJson() const
{
    return engine::Json::Object{{"vendor", vendor}, {"call", call}, {"name", name}, {"data", data}};
}

void Journal::Record(std::string vendor, std::string call, std::string name, engine::Json data)
{
    const Entry entry{std::move(vendor), std::move(call), std::move(name), std::move(data)};
    if (JournalFile& file = engine::Immortal<JournalFile>(); file.stream.is_open())
        file.Append(entry.ToJson().Dump() + '\n');
    OnRecorded().Raise(entry);
}

engine::Event<const Journal::Entry&>& Journal::OnRecorded()
{
    return engine::Immortal<engine::Event<const Entry&>>();
}

void Journal::Open(const std::string& folder, std::size_t maxBytes)
{
    JournalFile& file = engine::Immortal<JournalFile>();
    file.folder = folder;
    file.maxBytes = maxBytes;
    file.Open(std::ios::app);
}

} // namespace device
