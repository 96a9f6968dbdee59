#include "device/Journal.h"

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace device {

namespace {

/// A write that fails is dropped: the journal must never get in the game's way.
struct JournalFile {
    void Append(const std::string& line)
    {
        if (size + line.size() > maxBytes) {
            std::error_code ignored;
            std::filesystem::rename(Path(), folder + "/journal.old.jsonl", ignored);
            Open(O_TRUNC);
        }
        if (descriptor < 0)
            return;
        // A part of a line, as a full disk leaves it, would spoil the next one: it is cut off, or else counted.
        const ssize_t written = write(descriptor, line.data(), line.size());
        if (written == std::ssize(line))
            size += line.size();
        else if (written > 0 && ftruncate(descriptor, static_cast<off_t>(size)) != 0)
            size += static_cast<std::size_t>(written);
    }

    /// Never waits: whatever is in the file's place, such as a pipe with nobody at its other end, is refused.
    void Open(int flags)
    {
        if (descriptor >= 0)
            close(descriptor);
        descriptor = open(Path().c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_CLOEXEC | flags, 0666);
        struct stat status {};
        const bool isThere = descriptor >= 0 ? fstat(descriptor, &status) == 0 : stat(Path().c_str(), &status) == 0;
        if (isThere && !S_ISREG(status.st_mode)) {
            engine::Log::Warning("{} is not a regular file, so the journal is not written", Path());
            if (descriptor >= 0)
                close(descriptor);
            descriptor = -1;
        }
        size = descriptor >= 0 ? static_cast<std::size_t>(std::max<off_t>(lseek(descriptor, 0, SEEK_END), 0)) : 0;
    }

    std::string Path() const { return folder + "/journal.jsonl"; }

    std::string folder;
    int descriptor = -1;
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
    if (JournalFile& file = engine::Immortal<JournalFile>(); file.descriptor >= 0)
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
    file.Open(0);
}

} // namespace device
