#pragma once

#include "engine/canvas/Text.h"

namespace engine {

/// A text broken into lines. Lengths are in ems.
class TextLayout {
public:
    struct Character {
        char32_t code = 0;
        std::optional<Color> color; ///< From a tag.
        float advance = 0;
    };
    struct Line {
        std::span<const Character> characters;
        float width = 0;
    };

    /// `tracking` is added to each character's advance.
    TextLayout(std::string_view text, float tracking);
    TextLayout(const TextLayout&) = delete;

    static std::string WithoutTags(std::string_view text);

    /// Breaks at line feeds, and at the last blank before `maxWidth`; a longer word is broken where it overflows.
    void Break(float maxWidth = INFINITY);
    std::span<const Line> Lines() const { return _lines; }
    Vector2 Size(float lineSpacing) const;

private:
    void AddLine(std::size_t begin, std::size_t end);

    std::vector<Character> _characters;
    std::vector<Line> _lines;
};

} // namespace engine
