#include "sdk/core/Text.h"

#include "engine/core/Utf8.h"

#include <fmt/format.h>

namespace sdk {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr char32_t FIRST_HIGH_SURROGATE = 0xD800;
constexpr char32_t FIRST_LOW_SURROGATE = 0xDC00;
constexpr char32_t FIRST_SUPPLEMENTARY = 0x10000;

} // namespace

bool IsBlank(std::string_view text)
{
    return text.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos;
}

std::string ToUpper(std::string_view text)
{
    std::string upper(text);
    for (char& letter : upper)
        if (letter >= 'a' && letter <= 'z')
            letter = static_cast<char>(letter - 'a' + 'A');
    return upper;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return ToUpper(a) == ToUpper(b);
}

bool LessIgnoringCase(std::string_view a, std::string_view b)
{
    return ToUpper(a) < ToUpper(b);
}

std::string DateTimeText(engine::Clock::LocalTime time)
{
    const auto midnight = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date(midnight);
    const std::chrono::hh_mm_ss clock(time - midnight);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", int(date.year()), unsigned(date.month()),
                       unsigned(date.day()), clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

std::u16string ToUtf16(std::string_view text)
{
    std::u16string units;
    while (!text.empty()) {
        const char32_t point = engine::TakeCodePoint(text).value_or(REPLACEMENT);
        if (point < FIRST_SUPPLEMENTARY) {
            units += static_cast<char16_t>(point);
        } else {
            units += static_cast<char16_t>(FIRST_HIGH_SURROGATE + ((point - FIRST_SUPPLEMENTARY) >> 10));
            units += static_cast<char16_t>(FIRST_LOW_SURROGATE + (point & 0x3FF));
        }
    }
    return units;
}

std::string ToUtf8(std::u16string_view units)
{
    std::string text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t point = units[i];
        const bool isPair = (point & ~0x3FFu) == FIRST_HIGH_SURROGATE && i + 1 < units.size() &&
                            (units[i + 1] & ~0x3FFu) == FIRST_LOW_SURROGATE;
        if (isPair)
            point = FIRST_SUPPLEMENTARY + ((point & 0x3FF) << 10) + (units[++i] & 0x3FF);
        engine::AppendCodePoint(text, engine::IsSurrogate(point) ? REPLACEMENT : point);
    }
    return text;
}

} // namespace sdk
