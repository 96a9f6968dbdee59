#include "sdk/core/Text.h"

#include <fmt/format.h>

#include <bit>

namespace sdk {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr char32_t FIRST_HIGH_SURROGATE = 0xD800;
constexpr char32_t FIRST_LOW_SURROGATE = 0xDC00;
constexpr char32_t FIRST_SUPPLEMENTARY = 0x10000;
/// The smallest code point that needs 1, 2, 3 and 4 bytes.
constexpr char32_t SMALLEST_OF_LENGTH[] = {0, 0x80, 0x800, FIRST_SUPPLEMENTARY};

bool IsSurrogate(char32_t point)
{
    return (point & ~0x7FFu) == FIRST_HIGH_SURROGATE;
}

/// Takes the first code point off `text`.
char32_t TakeCodePoint(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return REPLACEMENT;

    char32_t point = lead & (0x7Fu >> length);
    for (int i = 1; i < length; ++i, text.remove_prefix(1)) {
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return REPLACEMENT;
        point = point << 6 | (text.front() & 0x3F);
    }
    const bool isValid = point >= SMALLEST_OF_LENGTH[length - 1] && point <= 0x10FFFF && !IsSurrogate(point);
    return isValid ? point : REPLACEMENT;
}

void AppendCodePoint(std::string& text, char32_t point)
{
    int tail = 3;
    while (point < SMALLEST_OF_LENGTH[tail])
        --tail;
    const char32_t marker = tail == 0 ? 0 : 0xFF80u >> tail;
    text += static_cast<char>(marker | point >> 6 * tail);
    while (tail-- > 0)
        text += static_cast<char>(0x80 | (point >> 6 * tail & 0x3F));
}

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
        const char32_t point = TakeCodePoint(text);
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
        AppendCodePoint(text, IsSurrogate(point) ? REPLACEMENT : point);
    }
    return text;
}

} // namespace sdk
