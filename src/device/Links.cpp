/*
 * Checks a link, journals it and starts the chosen browser with it as a child process. The
 * browser's name is the one piece of state; while it is blank, Open stops after the journal entry
 * and still returns true.
 */
#include "device/Links.h"

#include "device/Journal.h"
#include "engine/core/Log.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace device {

namespace {

std::string browser;

} // namespace

bool Links::Open(const std::string& url)
{
    // Taking the character as unsigned lets UTF-8 bytes above 0x7F pass; where char is signed they
    // would be negative and count as control characters.
    const bool isPlain = std::ranges::all_of(url, [](unsigned char c) { return c > ' ' && c != 0x7F; });
    if (!isPlain || !(url.starts_with("http://") || url.starts_with("https://"))) {
        engine::Log::Warning("Only http and https links can be opened, not \"{}\"", url);
        return false;
    }
    Journal::Record("Links", "open", url);
    if (browser.empty())
        return true;

    std::string address = url;
    const std::array<char*, 3> arguments{browser.data(), address.data(), nullptr};
    pid_t child = 0;
    if (const int error = posix_spawnp(&child, browser.c_str(), nullptr, nullptr, arguments.data(), environ)) {
        engine::Log::Warning("{} cannot be opened with {}: {}", url, browser, std::strerror(error));
        return false;
    }
    // A child that nobody waits for stays a zombie after it exits, and waiting here would block
    // the caller.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

void Links::SetBrowser(std::string program)
{
    browser = std::move(program);
}

std::string Links::Escape(std::string_view value)
{
    std::string escaped;
    for (const char c : value) {
        const bool isUnreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                                  c == '-' || c == '.' || c == '_' || c == '~';
        // A space becomes %20. The cast keeps bytes above 0x7F from being formatted as negative
        // numbers.
        escaped += isUnreserved ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

} // namespace device
