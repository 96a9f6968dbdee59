#pragma once

#include "engine/math/Geometry.h"

#include <memory>

namespace engine {

class Texture;

/// The game's one typeface. Glyphs are drawn as distance fields into one texture, each when it is first shown; a
/// foreseen one's field is drawn ahead on a worker.
class Font {
public:
    /// How far from a glyph's edge its field reaches, in ems: it is 1 that far inside and 0 that far outside.
    static constexpr float SPREAD = 0.25f;
    /// In ems.
    static constexpr float CAP_HEIGHT = 0.7f;

    struct Glyph {
        Rect area; ///< In ems from the pen, the spread included; empty for a blank.
        Rect uv;
    };

    /// How far the pen moves, in ems.
    static float Advance(char32_t character);
    static const Glyph& GlyphOf(char32_t character);
    /// Begins drawing the field of a glyph not shown yet on a worker, so that GlyphOf finds it drawn or nearly. The
    /// glyph takes its room on the texture only then.
    static void Foresee(char32_t character);
    static const std::shared_ptr<Texture>& GetTexture();
};

} // namespace engine
