#pragma once

namespace engine {

class Text;

/// Draws the glyphs of texts that are not shown yet, a few in each picture, so that a page that comes up for the first
/// time finds its letters ready instead of drawing them all in its own picture. A glyph is the same whenever it is
/// drawn. Sprites are left to their first showing, which packs the ones that show together into one atlas page.
class WarmUp {
public:
    /// Its characters as they are when its turn comes, tags left out. Says whether it waits now: not when too much
    /// does already.
    static bool AddText(Text& text);
    /// Draws what waits, oldest first, until about `milliseconds` have passed and one piece at least: a text's
    /// reading, or one glyph. Says whether anything is left.
    static bool Run(double milliseconds);

private:
    /// Reads a text into its new characters, or draws one glyph.
    static void DoNext();
};

} // namespace engine
