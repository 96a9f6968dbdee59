/*
 * Turns a tagged string into quads of glyphs for the canvas. BuildMesh lays the string out in ems,
 * has Fit choose the size and break the lines, then adds one to three coats of quads. A change of
 * text dirties the mesh, queues the text for the warm-up and lets Foresee announce its letters to
 * the font once more.
 */
#include "engine/canvas/Text.h"

#include "engine/canvas/Font.h"
#include "engine/canvas/TextLayout.h"
#include "engine/canvas/WarmUp.h"

namespace engine {

namespace {

/// In ems; the rest of the field is needed for the smooth edge.
constexpr float MAX_GROWTH = 0.2f;
// Ends the shrinking of a wrapped text, even in a rectangle without height.
constexpr float MIN_FIT_SIZE = 4;

// Fattened letters grow towards each other by twice the weight; this gives most of it back. A
// weight of 0.05 em takes 0.1 em from each gap and adds 0.08 em to each advance.
float Tracking(const TextStyle& style)
{
    return 1.6f * style.weight;
}

/// Breaks the lines for `room` and returns the size at which they are drawn.
float Fit(TextLayout& layout, const TextStyle& style, Vector2 room)
{
    // A smaller size puts more ems on a line, so each step breaks the lines anew: 300 units hold
    // 6.25 ems at size 48 and about 6.58 at 45.6.
    for (float size = style.size;; size *= 0.95f) {
        layout.Break(style.wraps ? room.x / size : INFINITY);
        if (!style.shrinksToFit)
            return size;
        const Vector2 ems = layout.Size(style.lineSpacing);
        // Height limits only texts of several lines.
        const float byHeight = layout.Lines().size() > 1 ? room.y / ems.y : INFINITY;
        // Without wrapping the breaks don't depend on the size, so it follows directly; the lower
        // bound avoids dividing by the zero width of an empty text.
        if (!style.wraps)
            return std::min({size, byHeight, room.x / std::max(ems.x, 1e-3f)});
        if (size <= byHeight * 1.001f || size < MIN_FIT_SIZE)
            return size;
    }
}

/// One coat of paint over all the glyphs. Whole coats lie on one another, so no outline cuts into its neighbour.
struct Coat {
    float growth = 0; ///< In ems, as is the drop.
    float drop = 0;
    std::optional<Color> color; ///< None for the letters themselves.
};

void AddCoat(GraphicMesh& mesh, const TextLayout& layout, const TextStyle& style, Rect area, const Coat& coat)
{
    const float growth = std::min(coat.growth, MAX_GROWTH);
    // The field beyond the coat is left out of each quad, which saves filling pixels that stay clear.
    const float trim = MAX_GROWTH - growth;
    const float height = layout.Size(style.lineSpacing).y * style.size;
    // Centres the capitals in their line. With one line of spacing 1.2 at size 50, an area from 0
    // to 100 and alignment 0.5, the height is 60, and the middle of a capital lands at 80 - 30 =
    // 50.
    float baseline = area.y + (area.height - height) * style.alignment.y + height -
                     ((style.lineSpacing + Font::CAP_HEIGHT) / 2 + coat.drop) * style.size;
    std::optional<bool> isTinted;
    for (const TextLayout::Line& line : layout.Lines()) {
        // Each advance holds the tracking whole, so starting half of it in leaves equal room on
        // both sides of a letter.
        float pen =
            area.x + (area.width - line.width * style.size) * style.alignment.x + Tracking(style) / 2 * style.size;
        for (const TextLayout::Character& character : line.characters) {
            if (const Font::Glyph& glyph = Font::GlyphOf(character.code); glyph.area.width > 0) {
                const std::optional<Color> color = coat.color ? coat.color : character.color;
                // Empty at first, so the first glyph begins a section; later ones do so only where
                // tagged and untagged letters meet.
                if (isTinted != !color) {
                    isTinted = !color;
                    mesh.Begin({.glyphGrowth = growth / (2 * Font::SPREAD),
                                .isTinted = *isTinted,
                                .isUndercoat = coat.color.has_value()});
                }
                const Vector2 origin(pen, baseline);
                // The trim in ems, scaled to the glyph's part of the texture, so that the picture
                // is cropped and not squeezed.
                const Vector2 uvTrim = trim * glyph.uv.Size() / glyph.area.Size();
                mesh.AddQuad(Rect::FromMinMax(origin + (glyph.area.Min() + trim) * style.size,
                                              origin + (glyph.area.Max() - trim) * style.size),
                             Rect::FromMinMax(glyph.uv.Min() + uvTrim, glyph.uv.Max() - uvTrim),
                             color.value_or(Color::White));
            }
            pen += character.advance * style.size;
        }
        baseline -= style.lineSpacing * style.size;
    }
}

} // namespace

Text::Text(std::string text, const TextStyle& style) : _text(std::move(text)), _style(style) {}

void Text::SetText(std::string_view text)
{
    if (_text == text)
        return;
    _text = text;
    _isForeseen = false;
    SetMeshDirty();
    AwaitWarmUp();
}

std::string Text::PlainText() const
{
    return TextLayout::WithoutTags(_text);
}

TextStyle Text::Style() const
{
    TextStyle style = _style;
    style.color = GetColor();
    return style;
}

void Text::SetStyle(const TextStyle& style)
{
    Reshape(_style, style);
    SetColor(style.color);
}

Vector2 Text::PreferredSize() const
{
    TextLayout layout(_text, Tracking(_style));
    layout.Break(_style.wraps ? GetRectTransform().Size().x / _style.size : INFINITY);
    return layout.Size(_style.lineSpacing) * _style.size;
}

void Text::OnAttach()
{
    Graphic::OnAttach();
    // The constructor only stored the colour; the graphic receives it here.
    SetColor(_style.color);
    AwaitWarmUp();
}

void Text::OnEnable()
{
    Graphic::OnEnable();
    Foresee();
}

void Text::AwaitWarmUp()
{
    // Stays false when the queue is full, so that a later call tries again. A text already waiting
    // needs no second place, since it is read when its turn comes.
    if (!_isAwaitingWarmUp)
        _isAwaitingWarmUp = WarmUp::AddText(*this);
}

void Text::Foresee()
{
    if (std::exchange(_isForeseen, true))
        return;
    TextLayout layout(_text, 0);
    // There are no lines before the first Break.
    layout.Break();
    for (const TextLayout::Line& line : layout.Lines())
        for (const TextLayout::Character& character : line.characters)
            Font::Foresee(character.code);
}

void Text::BuildMesh(GraphicMesh& mesh)
{
    const Rect area = GetRectTransform().GetRect();
    TextLayout layout(_text, Tracking(_style));
    TextStyle style = _style;
    style.size = Fit(layout, _style, area.Size());
    // A rectangle without width leads here.
    if (style.size <= 0)
        return;
    // The shadow grows as far as the outline, so both have the same shape. Later coats cover
    // earlier ones, hence the letters come last.
    if (style.shadow > 0)
        AddCoat(mesh, layout, style, area, {style.weight + style.outline, style.shadow, style.outlineColor});
    if (style.outline > 0)
        AddCoat(mesh, layout, style, area, {style.weight + style.outline, 0, style.outlineColor});
    AddCoat(mesh, layout, style, area, {style.weight});
}

} // namespace engine
