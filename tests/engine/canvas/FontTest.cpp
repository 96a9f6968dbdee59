/*
 * Checks that glyphs foreseen ahead of their use end up just where they would without it, with the
 * same pixels. FieldOf builds a reference field straight from FreeType, and the test compares it
 * with the pictures that the font has pasted onto its sheet. A second shelf packer takes the same
 * sizes in order of showing to predict each corner, so the comparison holds only while no other
 * glyph has come onto the sheet before.
 */
#include "engine/canvas/Font.h"

#include "engine/assets/Assets.h"
#include "engine/canvas/Atlas.h"
#include "engine/canvas/DistanceField.h"

#include <freetype/freetype.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr int EM_PIXELS = 64;
constexpr int SPREAD_PIXELS = static_cast<int>(Font::SPREAD * EM_PIXELS);
constexpr int SHEET_SIDE = 1024;

/// A glyph's field drawn the plain way, from the font's file.
Texture FieldOf(char32_t character)
{
    const std::string file = Assets::ReadFile("Fonts/Quicksand-Bold", ".ttf");
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    EXPECT_EQ(FT_Init_FreeType(&library), 0);
    EXPECT_EQ(FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(file.data()),
                                 static_cast<FT_Long>(file.size()), 0, &face),
              0);
    EXPECT_EQ(FT_Set_Pixel_Sizes(face, 0, EM_PIXELS), 0);
    EXPECT_EQ(FT_Load_Char(face, character, FT_LOAD_NO_HINTING), 0);
    EXPECT_EQ(FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL), 0);
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    std::vector<std::uint8_t> coverage;
    // With a positive pitch the buffer starts at the top row, so reading from the last row to the
    // first puts the bottom row first. Stepping by the pitch skips the padding that a row may end
    // with.
    for (int row = static_cast<int>(bitmap.rows) - 1; row >= 0; --row)
        std::copy_n(bitmap.buffer + row * bitmap.pitch, bitmap.width, std::back_inserter(coverage));
    Texture field = DistanceFieldOf(coverage, glm::ivec2(bitmap.width, bitmap.rows), SPREAD_PIXELS);
    // This frees the face and its glyph bitmap too, so the field must be finished by now.
    FT_Done_FreeType(library);
    return field;
}

TEST(Font, AForeseenGlyphTakesTheRoomAndTheFieldThatItWouldHaveHadUnforeseen)
{
    // Foreseen out of the order in which they are shown, one twice and one not at all.
    for (const char32_t character : std::u32string(U"WgW"))
        Font::Foresee(character);
    const std::u32string shown = U"gAW";
    std::vector<Font::Glyph> glyphs;
    for (const char32_t character : shown)
        glyphs.push_back(Font::GlyphOf(character));
    // Foreseeing a glyph that is already shown must not move it.
    Font::Foresee(U'g');
    EXPECT_EQ(Font::GlyphOf(U'g').uv, glyphs[0].uv);

    const std::vector<Texture::Pasted> pasted = Font::GetTexture()->TakePasted();
    ASSERT_EQ(pasted.size(), shown.size()) << "each glyph once";
    ShelfPacker packer(SHEET_SIDE);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const Texture expected = FieldOf(shown[i]);
        const std::string name = fmt::format("U+{:04X}", static_cast<unsigned>(shown[i]));
        EXPECT_EQ(pasted[i].corner, packer.Take(glm::ivec2(expected.Size()))) << name << ": room in order of showing";
        EXPECT_EQ(glyphs[i].uv.Min() * float{SHEET_SIDE}, Vector2(pasted[i].corner)) << name;
        EXPECT_TRUE(std::ranges::equal(pasted[i].picture->Pixels(), expected.Pixels())) << name;
    }
}

} // namespace
} // namespace engine
