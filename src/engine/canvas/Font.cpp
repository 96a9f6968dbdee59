#include "engine/canvas/Font.h"

#include "engine/assets/Assets.h"
#include "engine/canvas/Atlas.h"
#include "engine/canvas/DistanceField.h"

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

Font::Glyph DrawGlyph(char32_t character)
{
    // FreeType's own fields take milliseconds each, which shows when a new text comes up in play.
    const FT_GlyphSlot slot = LoadGlyph(character);
    if (!slot || FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0 || slot->bitmap.width == 0)
        return {};
    const FT_Bitmap& bitmap = slot->bitmap;
    const glm::ivec2 inked(bitmap.width, bitmap.rows), size = inked + 2 * SPREAD_PIXELS;

    static ShelfPacker packer(TEXTURE_SIDE);
    const std::optional<glm::ivec2> corner = packer.Take(size);
    if (!corner)
        return {};
    std::vector<std::uint8_t> coverage;
    for (int row = inked.y - 1; row >= 0; --row)
        std::copy_n(bitmap.buffer + row * bitmap.pitch, inked.x, std::back_inserter(coverage));
    Font::GetTexture()->Paste(*corner, std::make_shared<Texture>(DistanceFieldOf(coverage, inked, SPREAD_PIXELS)));

    const Vector2 min(glm::ivec2(slot->bitmap_left, slot->bitmap_top - inked.y) - SPREAD_PIXELS);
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
    static std::unordered_map<char32_t, Glyph> glyphs;
    const auto [entry, isNew] = glyphs.try_emplace(character);
    if (isNew)
        entry->second = DrawGlyph(character);
    return entry->second;
}

const std::shared_ptr<Texture>& Font::GetTexture()
{
    static const auto texture = Texture::CreateSheet(TEXTURE_SIDE, Texture::Format::DistanceField);
    return texture;
}

} // namespace engine
