#pragma once

// Single code points in and out of UTF-8 text.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Takes the first code point off `text`, which is not empty. None when it is malformed; a byte is taken even then.
std::optional<char32_t> TakeCodePoint(std::string_view& text);
void AppendCodePoint(std::string& text, char32_t point);
/// Half of a UTF-16 pair, which is no character by itself.
constexpr bool IsSurrogate(char32_t point)
{
    return point >= 0xD800 && point <= 0xDFFF;
}

} // namespace engine
