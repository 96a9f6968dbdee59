/*
 * Splits tagged UTF-8 text into characters with a colour and an advance, and groups these into
 * lines. The constructor takes the tags out, keeping the open colours on a stack; Break then cuts
 * the characters into lines, and can do so again for another width. Lines are spans into the
 * character array, which must therefore not change after construction. Size needs a Break before
 * it, as it takes the widest of at least one line.
 */
#include "engine/canvas/TextLayout.h"

#include "engine/canvas/Font.h"
#include "engine/core/Utf8.h"

namespace engine {

namespace {

constexpr char32_t REPLACEMENT_CHARACTER = U'?';

std::optional<Color> ParseTagColor(std::string_view value)
{
    static constexpr std::pair<std::string_view, std::uint32_t> NAMES[] = {
        {"white", 0xFFFFFF}, {"black", 0x000000},  {"red", 0xFF0000},    {"green", 0x00FF00},
        {"blue", 0x0000FF},  {"yellow", 0xFFEB04}, {"orange", 0xFF8000}, {"grey", 0x808080}};
    // The length check keeps a lone quote from counting as both ends.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    for (const auto& [name, rgb] : NAMES)
        if (name == value)
            return Color::Hex(rgb);
    return Color::Parse(value);
}

/// Consumes a colour tag at the front of `text`. Anything else, a malformed tag included, is left to be shown.
bool TakeTag(std::string_view& text, std::vector<Color>& colors)
{
    constexpr std::string_view OPEN = "<color=";
    constexpr std::string_view CLOSE = "</color>";
    if (text.starts_with(CLOSE)) {
        // A closing tag with nothing open is still swallowed.
        if (!colors.empty())
            colors.pop_back();
        text.remove_prefix(CLOSE.size());
        return true;
    }
    if (!text.starts_with(OPEN))
        return false;
    const std::size_t end = text.find('>');
    // In `<color=red>` the value starts at 7 and the bracket is at 10, which leaves the three
    // letters between.
    const auto color = end == text.npos ? std::nullopt : ParseTagColor(text.substr(OPEN.size(), end - OPEN.size()));
    if (!color)
        return false;
    colors.push_back(*color);
    text.remove_prefix(end + 1);
    return true;
}

} // namespace

TextLayout::TextLayout(std::string_view text, float tracking)
{
    std::vector<Color> colors;
    _characters.reserve(text.size());
    while (!text.empty()) {
        if (TakeTag(text, colors))
            continue;
        char32_t code = TakeCodePoint(text).value_or(REPLACEMENT_CHARACTER);
        // Other control characters, such as tabs, become blanks; the line feed stays for Break and
        // takes no width.
        if (code < U' ' && code != U'\n')
            code = U' ';
        _characters.push_back({code, colors.empty() ? std::nullopt : std::optional(colors.back()),
                               code == U'\n' ? 0 : Font::Advance(code) + tracking});
    }
}

std::string TextLayout::WithoutTags(std::string_view text)
{
    std::string plain;
    std::vector<Color> colors;
    while (!text.empty()) {
        if (!TakeTag(text, colors)) {
            // Copying single bytes keeps UTF-8 whole, since no byte of a longer sequence equals
            // the `<` that starts a tag.
            plain += text.front();
            text.remove_prefix(1);
        }
    }
    return plain;
}

void TextLayout::Break(float maxWidth)
{
    _lines.clear();
    std::size_t begin = 0;
    std::size_t wordBegin = 0;
    float width = 0;
    for (std::size_t i = 0; i < _characters.size();) {
        const Character& character = _characters[i];
        // Blanks may hang over the edge, as AddLine trims them. A line takes at least one
        // character, so even a width of zero gets to the end.
        const bool overflows = character.code != U' ' && i > begin && width + character.advance > maxWidth;
        if (character.code == U'\n' || overflows) {
            const std::size_t end = character.code == U'\n' ? i + 1 : (wordBegin > begin ? wordBegin : i);
            AddLine(begin, end);
            // Goes back to the start of the word that didn't fit. With advances of 1 and a width
            // of 4, "AB CD" overflows at D, ends the first line after the blank and measures C
            // again.
            i = begin = wordBegin = end;
            width = 0;
            continue;
        }
        width += character.advance;
        ++i;
        if (character.code == U' ')
            wordBegin = i;
    }
    // Added even when empty, so an empty text has one line and a final line feed opens another.
    AddLine(begin, _characters.size());
}

Vector2 TextLayout::Size(float lineSpacing) const
{
    return {std::ranges::max(_lines, {}, &Line::width).width, static_cast<float>(_lines.size()) * lineSpacing};
}

void TextLayout::AddLine(std::size_t begin, std::size_t end)
{
    while (end > begin && _characters[end - 1].code <= U' ')
        --end;
    Line& line = _lines.emplace_back(Line{std::span(_characters).subspan(begin, end - begin)});
    for (const Character& character : line.characters)
        line.width += character.advance;
}

} // namespace engine
