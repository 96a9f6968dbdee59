#include "engine/canvas/Font.h"

#include "engine/assets/Assets.h"
#include "engine/canvas/Atlas.h"
#include "engine/canvas/DistanceField.h"
#include "engine/core/Job.h"

#include <freetype/freetype.h>

#include <unordered_map>

namespace engine {

namespace {

constexpr const char* FONT_PATH = "Fonts/Quicksand-Bold";
constexpr int EM_PIXELS = 64;
constexpr int SPREAD_PIXELS = static_cast<int>(Font::SPREAD * EM_PIXELS);
/// Room for about 150 glyphs, half again as many as the characters that all texts use; any beyond those are left
/// blank.
constexpr int TEXTURE_SIDE = 1024;

class Typeface {
public:
    Typeface() : _file(Assets::ReadFile(FONT_PATH, ".ttf"))
    {
        if (FT_Init_FreeType(&_library) != 0 ||
            FT_New_Memory_Face(_library, reinterpret_cast<const FT_Byte*>(_file.data()),
                               static_cast<FT_Long>(_file.size()), 0, &_face) != 0 ||
            FT_Set_Pixel_Sizes(_face, 0, EM_PIXELS) != 0)
            throw AssetError(fmt::format("{}.ttf: cannot be read", FONT_PATH));
    }
    Typeface(const Typeface&) = delete;
    ~Typeface() { FT_Done_FreeType(_library); }

    /// A character that the font lacks gives its box. Null on failure.
    FT_GlyphSlot Load(char32_t character) const
    {
        return FT_Load_Char(_face, character, FT_LOAD_NO_HINTING) == 0 ? _face->glyph : nullptr;
    }

private:
    std::string _file;
    FT_Library _library = nullptr;
    FT_Face _face = nullptr;
};

FT_GlyphSlot LoadGlyph(char32_t character)
{
    static const Typeface typeface;
    return typeface.Load(character);
}

/// A glyph's coverage, and its distance field once drawn: here, or on a worker from when a text that shows it is
/// about to be built.
struct Shape {
    explicit Shape(const FT_GlyphSlotRec& slot)
        : inked(slot.bitmap.width, slot.bitmap.rows), corner(slot.bitmap_left, slot.bitmap_top - inked.y),
          field(static_cast<std::size_t>((inked.x + 2 * SPREAD_PIXELS) * (inked.y + 2 * SPREAD_PIXELS)))
    {
        const FT_Bitmap& bitmap = slot.bitmap;
        for (int row = inked.y - 1; row >= 0; --row)
            std::copy_n(bitmap.buffer + row * bitmap.pitch, inked.x, std::back_inserter(coverage));
    }

    void Draw()
    {
        DrawDistanceField(coverage, inked, SPREAD_PIXELS, field);
        coverage = {};
    }

    glm::ivec2 inked;
    glm::ivec2 corner; ///< Of the inked pixels, from the pen.
    std::vector<std::uint8_t> coverage;
    std::vector<std::uint8_t> field;
    Job drawing{[this] { Draw(); }};
};

/// Null for a blank.
std::unique_ptr<Shape> ShapeOf(char32_t character)
{
    // FreeType's own fields take milliseconds each, which shows when a new text comes up in play.
    const FT_GlyphSlot slot = LoadGlyph(character);
    if (!slot || FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0 || slot->bitmap.width == 0)
        return nullptr;
    return std::make_unique<Shape>(*slot);
}

std::unordered_map<char32_t, Font::Glyph>& Glyphs()
{
    static std::unordered_map<char32_t, Font::Glyph> glyphs;
    return glyphs;
}

/// The shapes whose fields are being drawn ahead, until their glyphs are taken.
std::unordered_map<char32_t, std::unique_ptr<Shape>>& Foreseen()
{
    static std::unordered_map<char32_t, std::unique_ptr<Shape>> foreseen;
    return foreseen;
}

Font::Glyph DrawGlyph(char32_t character)
{
    // The glyphs take their room in the order that they are first shown, foreseen or not, so the sheet comes out the
    // same.
    std::unique_ptr<Shape> shape;
    if (const auto foreseen = Foreseen().find(character); foreseen != Foreseen().end()) {
        shape = std::move(foreseen->second);
        Foreseen().erase(foreseen);
    } else {
        shape = ShapeOf(character);
    }
    if (!shape)
        return {};
    const glm::ivec2 size = shape->inked + 2 * SPREAD_PIXELS;

    static ShelfPacker packer(TEXTURE_SIDE);
    const std::optional<glm::ivec2> corner = packer.Take(size);
    if (!corner)
        return {};
    if (shape->drawing.IsScheduled())
        shape->drawing.Complete();
    else
        shape->Draw();
    auto field = std::make_shared<Texture>(size.x, size.y, Texture::Format::DistanceField);
    std::ranges::copy(shape->field, field->EditPixels().begin());
    Font::GetTexture()->Paste(*corner, std::move(field));

    const Vector2 min(shape->corner - SPREAD_PIXELS);
    return {Rect::FromMinMax(min / float{EM_PIXELS}, (min + Vector2(size)) / float{EM_PIXELS}),
            Rect::FromMinMax(Vector2(*corner) / float{TEXTURE_SIDE}, Vector2(*corner + size) / float{TEXTURE_SIDE})};
}

} // namespace

float Font::Advance(char32_t character)
{
    static std::unordered_map<char32_t, float> advances;
    const auto [entry, isNew] = advances.try_emplace(character, 0);
    if (const FT_GlyphSlot slot = isNew ? LoadGlyph(character) : nullptr)
        entry->second = static_cast<float>(slot->linearHoriAdvance) / 65536 / EM_PIXELS;
    return entry->second;
}

const Font::Glyph& Font::GlyphOf(char32_t character)
{
    const auto [entry, isNew] = Glyphs().try_emplace(character);
    if (isNew)
        entry->second = DrawGlyph(character);
    return entry->second;
}

void Font::Foresee(char32_t character)
{
    if (character <= U' ' || Glyphs().contains(character) || Foreseen().contains(character))
        return;
    if (std::unique_ptr<Shape> shape = ShapeOf(character)) {
        shape->drawing.Schedule();
        Foreseen().emplace(character, std::move(shape));
    }
}

const std::shared_ptr<Texture>& Font::GetTexture()
{
    static const auto texture = Texture::CreateSheet(TEXTURE_SIDE, Texture::Format::DistanceField);
    return texture;
}

} // namespace engine
