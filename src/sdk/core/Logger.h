#pragma once

#include "engine/math/Color.h"
#include "sdk/core/BindInfo.h"
#include "sdk/core/Value.h"

namespace sdk {

/// A line is written when its level is at least the logger's, so `None` silences everything.
ENGINE_ENUM(LogLevel, Info = 0, Warning = 1, Error = 2, None = 255);

// Named values, like a type's: `LogColor::Red`.
// NOLINTBEGIN(readability-identifier-naming)
namespace LogColor {
inline constexpr std::string_view Red = "#FF0000";
inline constexpr std::string_view Black = "#000000";
inline constexpr std::string_view Blue = "#0000FF";
inline constexpr std::string_view Green = "#00FF00";
inline constexpr std::string_view Cyan = "#00FFFF";
inline constexpr std::string_view Gray = "#808080";
inline constexpr std::string_view Magenta = "#FF00FF";
inline constexpr std::string_view White = "#FFFFFF";
inline constexpr std::string_view Yellow = "#FFEB04";
// NOLINTEND(readability-identifier-naming)

std::string ColorToHex(engine::Color color);
} // namespace LogColor

/// Where all the SDK's diagnostic lines go. Keys and tokens never do.
class ILogger {
public:
    virtual ~ILogger() = default;

    virtual LogLevel GetLogLevel() const = 0;
    virtual void SetLogLevel(LogLevel level) = 0;
    /// Throws std::invalid_argument for a level that has no channel.
    virtual void Log(LogLevel level, std::string_view message, std::string_view color = {}) = 0;

    void LogInfo(std::string_view message, std::string_view color = {}) { Log(LogLevel::Info, message, color); }
    void LogWarning(std::string_view message, std::string_view color = {}) { Log(LogLevel::Warning, message, color); }
    void LogError(std::string_view message, std::string_view color = {}) { Log(LogLevel::Error, message, color); }

    /// An analytics event, as information: "Service: event: parameters".
    virtual void LogEvent(std::string_view serviceName, std::string_view eventName, std::string_view parameters) = 0;
    virtual void LogEvent(std::string_view serviceName, std::string_view eventName, const Parameters& parameters) = 0;
};

/// Writes to the engine log, behind the SDK's tag and the level's letter.
class Logger final : public ILogger, public IResolvable {
public:
    static constexpr std::string_view ColorizedLogFormat = "<color={0}>{1}</color>";
    static constexpr std::string_view Label = "Halvoren";
    static constexpr LogLevel EventsLogLevel = LogLevel::Info;

    /// Reads the level once: a later override takes effect in the next run.
    void ResolveDependencies(IServiceLocator& locator) override;

    LogLevel GetLogLevel() const override { return _logLevel; }
    void SetLogLevel(LogLevel level) override { _logLevel = level; }
    void Log(LogLevel level, std::string_view message, std::string_view color = {}) override;
    void LogEvent(std::string_view serviceName, std::string_view eventName, std::string_view parameters) override;
    void LogEvent(std::string_view serviceName, std::string_view eventName, const Parameters& parameters) override;

private:
    LogLevel _logLevel = LogLevel::Info;
};

} // namespace sdk
