#pragma once

#include "engine/canvas/Graphic.h"

namespace engine {

/// How a text looks and lies in its rectangle.
struct TextStyle {
    float size = 48; ///< Canvas units to the em.
    Color color;
    Color outlineColor = Color::Black;
    float outline = 0; ///< Its width, in ems; weight and outline together reach up to 0.2.
    float shadow = 0;  ///< How far a copy in the outline's colour lies below, in ems.
    float weight = 0;  ///< How much fatter than the font the letters are, in ems on each side.
    Vector2 alignment = Anchor::Center;
    bool wraps = false;       ///< Breaks lines at blanks to fit the width.
    bool shrinksToFit = true; ///< Gets smaller rather than wider than the rectangle, or higher when it has many lines.
    float lineSpacing = 1.2f; ///< In ems.

    bool operator==(const TextStyle&) const = default;
};

/// UTF-8 text, crisp at any size. `<color=#RRGGBB>...</color>` (or a plain colour's name) colours a part of it.
class Text final : public Graphic {
public:
    explicit Text(std::string text = {}, const TextStyle& style = {});

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);
    /// Without the colour tags.
    std::string PlainText() const;

    TextStyle Style() const;
    void SetStyle(const TextStyle& style);
    void SetFontSize(float size) { Reshape(_style.size, size); }
    void SetOutlineColor(Color color) { Reshape(_style.outlineColor, color); }

    /// The size that the text takes unshrunk; a wrapping one is broken to the rectangle's width.
    Vector2 PreferredSize() const;

private:
    friend class WarmUp;

    void OnAttach() override;
    /// Its glyphs are foreseen from the moment it may show, as a page that comes up enables its texts.
    void OnEnable() override;
    void BuildMesh(GraphicMesh& mesh) override;
    /// Its new letters' glyphs, once after each change of the text: a text that only moves has the same letters.
    void Foresee() override;
    /// Lets the warm-up draw the glyphs of the text, unless it is about to already.
    void AwaitWarmUp();

    std::string _text;
    TextStyle _style; ///< Its colour is the graphic's.
    bool _isAwaitingWarmUp = false;
    bool _isForeseen = false;
};

} // namespace engine
