/*
 * Filters lines by level, puts the label and level letter in front and writes them to the engine's
 * log. Both LogEvent overloads end up in Log, the one with Parameters by way of JSON text.
 */
#include "sdk/core/Logger.h"

#include "engine/core/Log.h"
#include "sdk/core/JsonUtility.h"
#include "sdk/core/ServiceLocator.h"
#include "sdk/core/Text.h"
#include "sdk/settings/CoreSettings.h"

#include <algorithm>
#include <cmath>

namespace sdk {

namespace {

engine::Severity ChannelOf(LogLevel level)
{
    switch (level) {
    case LogLevel::Info: return engine::Severity::Info;
    case LogLevel::Warning: return engine::Severity::Warning;
    case LogLevel::Error: return engine::Severity::Error;
    default: throw std::invalid_argument("Unsupported LogLevel");
    }
}

} // namespace

std::string LogColor::ColorToHex(engine::Color color)
{
    const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.0f, 1.0f) * 255); };
    // Clamps before scaling, so 1.2 gives FF; 0.5 becomes 127.5, rounds to 128 and gives 80. Alpha
    // is ignored.
    return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

void Logger::ResolveDependencies(IServiceLocator& locator)
{
    // Without bound settings the level stays at Info.
    if (const auto* settings = locator.Resolve<LoggingSettings>())
        _logLevel = settings->CurrentLogLevel();
}

void Logger::Log(LogLevel level, std::string_view message, std::string_view color)
{
    // LogLevel::None as a message level passes this test, being the highest value, and then makes
    // ChannelOf throw.
    if (_logLevel > level)
        return;
    const engine::Severity channel = ChannelOf(level);
    // A warning reads "Halvoren:W: message".
    const std::string line = fmt::format("{}:{}: {}", Label, engine::NameOf(level).front(), message);
    engine::Log::Write(channel, color.empty() ? line : fmt::format(ColorizedLogFormat, color, line));
}

void Logger::LogEvent(std::string_view serviceName, std::string_view eventName, std::string_view parameters)
{
    if (_logLevel > EventsLogLevel)
        return;
    Log(EventsLogLevel, IsBlank(parameters) ? fmt::format("{}: {}", serviceName, eventName)
                                            : fmt::format("{}: {}: {}", serviceName, eventName, parameters));
}

void Logger::LogEvent(std::string_view serviceName, std::string_view eventName, const Parameters& parameters)
{
    // Tested here as well, so that parameters are not serialised for a line that would be dropped.
    if (_logLevel <= EventsLogLevel)
        LogEvent(serviceName, eventName, parameters.IsEmpty() ? "" : JsonUtility::Serialize(parameters));
}

} // namespace sdk
