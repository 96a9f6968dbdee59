/*
 * Decodes and encodes one code point at a time. Both directions use the table of smallest code
 * points: the decoder to refuse overlong forms, the encoder to choose the length.
 */
#include "engine/core/Utf8.h"

#include <bit>

namespace engine {

namespace {

/// The smallest code point that needs 1, 2, 3 and 4 bytes.
constexpr char32_t SMALLEST_OF_LENGTH[] = {0, 0x80, 0x800, 0x10000};

} // namespace

std::optional<char32_t> TakeCodePoint(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length: 0xE2 is 11100010, so 3. A count of 1 is a stray
    // continuation byte.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return std::nullopt;

    char32_t point = lead & (0x7Fu >> length);
    for (int i = 1; i < length; ++i, text.remove_prefix(1)) {
        // The offending byte stays in `text` and starts the next call.
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return std::nullopt;
        point = point << 6 | (text.front() & 0x3F);
    }
    const bool isValid = point >= SMALLEST_OF_LENGTH[length - 1] && point <= 0x10FFFF && !IsSurrogate(point);
    return isValid ? std::optional(point) : std::nullopt;
}

void AppendCodePoint(std::string& text, char32_t point)
{
    int tail = 3;
    while (point < SMALLEST_OF_LENGTH[tail])
        --tail;
    // The cast below keeps the low byte: for U+20AC tail is 2, the marker ends in 0xE0, and the
    // bytes are E2 82 AC.
    const char32_t marker = tail == 0 ? 0 : 0xFF80u >> tail;
    text += static_cast<char>(marker | point >> 6 * tail);
    while (tail-- > 0)
        text += static_cast<char>(0x80 | (point >> 6 * tail & 0x3F));
}

} // namespace engine
