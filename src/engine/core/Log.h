#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Event.h"

#include <fmt/core.h>

#include <string_view>

namespace engine {

ENGINE_ENUM(Severity, Info, Warning, Error);

/// The engine log. Lines go to standard error and to the listeners. Main thread only.
class Log {
public:
    static void Write(Severity severity, std::string_view text);
    static void Info(std::string_view text) { Write(Severity::Info, text); }
    static void Warning(std::string_view text) { Write(Severity::Warning, text); }
    static void Error(std::string_view text) { Write(Severity::Error, text); }

    template<class A, class... Args>
    static void Info(fmt::format_string<A, Args...> format, A&& first, Args&&... rest)
    {
        WriteFormatted(Severity::Info, format, fmt::make_format_args(first, rest...));
    }
    template<class A, class... Args>
    static void Warning(fmt::format_string<A, Args...> format, A&& first, Args&&... rest)
    {
        WriteFormatted(Severity::Warning, format, fmt::make_format_args(first, rest...));
    }
    template<class A, class... Args>
    static void Error(fmt::format_string<A, Args...> format, A&& first, Args&&... rest)
    {
        WriteFormatted(Severity::Error, format, fmt::make_format_args(first, rest...));
    }

    /// Logs the exception being handled as an error.
    static void CurrentException();

    /// Lines below this severity are kept off standard error; listeners still hear them. Warning by default.
    static void SetConsoleSeverity(Severity severity);
    static Event<Severity, std::string_view>& OnMessage();

private:
    static void WriteFormatted(Severity severity, fmt::string_view format, fmt::format_args arguments);
};

/// Calls `callback`; an exception ends only that call and is logged.
template<class F>
void Guarded(F&& callback)
{
    try {
        callback();
    } catch (...) {
        Log::CurrentException();
    }
}

} // namespace engine
