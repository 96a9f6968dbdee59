/*
 * Sends each line to standard error if it is severe enough, and to the listeners whatever its
 * severity. The formatting overloads and CurrentException all end in Write, which works on one
 * shared LogState.
 */
#include "engine/core/Log.h"

#include "engine/core/Immortal.h"

#include <cstdio>

namespace engine {

namespace {

struct LogState {
    Event<Severity, std::string_view> onMessage;
    Severity consoleSeverity = Severity::Warning;
    bool isNotifying = false;
};

} // namespace

void Log::Write(Severity severity, std::string_view text)
{
    LogState& log = Immortal<LogState>();
    if (severity >= log.consoleSeverity)
        std::fputs(fmt::format("{}: {}\n", NameOf(severity), text).c_str(), stderr);

    // What a listener logs is not handed to the listeners again.
    if (!std::exchange(log.isNotifying, true)) {
        // While this runs, a nested Write still reaches standard error but skips this block.
        log.onMessage.Raise(severity, text);
        log.isNotifying = false;
    }
}

void Log::WriteFormatted(Severity severity, fmt::string_view format, fmt::format_args arguments)
{
    Write(severity, fmt::vformat(format, arguments));
}

void Log::CurrentException()
{
    try {
        // Rethrows the exception in flight to learn its type. Call this only while one is being
        // handled, since a bare throw without one terminates the process.
        throw;
    } catch (const std::exception& exception) {
        Error("Exception: {}", exception.what());
    } catch (...) {
        Error("Exception of an unknown type");
    }
}

void Log::SetConsoleSeverity(Severity severity)
{
    Immortal<LogState>().consoleSeverity = severity;
}

Event<Severity, std::string_view>& Log::OnMessage()
{
    return Immortal<LogState>().onMessage;
}

} // namespace engine
