/*
 * Checks that a sprite prepared ahead of being shown gives the same result as one that is decoded
 * only when shown. Each test writes its pictures into a temporary folder that serves as the asset
 * root, then runs the same checks once with Prepare and once without. The two passes use files of
 * their own, so that neither rests on what the other has loaded.
 */
#include "engine/canvas/Sprite.h"

#include "engine/assets/Assets.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class SpriteFiles : public test::EngineTest {
protected:
    SpriteFiles() { Assets::SetRoot(folder.Path()); }

    test::TemporaryFolder folder;
};

TEST_F(SpriteFiles, APreparedSpriteShowsTheSamePictureAndADamagedOneIsReported)
{
    // Wider than an atlas takes, so that the region is the picture itself.
    constexpr glm::ivec2 SIZE(420, 12);
    const std::string png = folder.WritePicture("Sprites/Wide.png", SIZE.x, SIZE.y);
    folder.WritePicture("Sprites/Other.png", SIZE.x, SIZE.y);
    // Their headers are whole, so the files load, but their pixels cannot be decoded.
    for (const char* damaged : {"Sprites/Damaged", "Sprites/OtherDamaged"})
        folder.Write(std::string(damaged) + ".png", png.substr(0, png.size() / 2));
    // Serves both passes, so the test counts on WritePicture giving the same pixels for the same
    // size.
    const Texture expected = *Texture::LoadAsset("Sprites/Wide");

    for (const bool isPrepared : {false, true}) {
        SCOPED_TRACE(isPrepared ? "prepared" : "not prepared");
        const std::string path = isPrepared ? "Sprites/Wide" : "Sprites/Other";
        const SpritePtr sprite = Sprite::LoadAsset(path);
        if (isPrepared)
            sprite->Prepare();
        const TextureRegion& region = sprite->Region();
        ASSERT_TRUE(region.texture);
        EXPECT_TRUE(std::ranges::equal(region.texture->Pixels(), expected.Pixels()));
        // Preparing after the region has been handed out must not swap the texture that is in use.
        sprite->Prepare();
        EXPECT_EQ(sprite->Region().texture, region.texture) << "a shown sprite keeps its picture";

        const std::string damagedPath = isPrepared ? "Sprites/Damaged" : "Sprites/OtherDamaged";
        const SpritePtr damaged = Sprite::LoadAsset(damagedPath);
        if (isPrepared)
            damaged->Prepare();
        // Loading and preparing stay outside the try, so an exception from either would fail the
        // test. The error may come only when the picture is asked for, and it must name the file.
        try {
            damaged->Region().texture->Pixels();
            ADD_FAILURE() << "a damaged file is shown";
        } catch (const AssetError& error) {
            EXPECT_STREQ(error.what(), (damagedPath + ".png: outofdata").c_str());
        }
    }
}

TEST_F(SpriteFiles, APreparedSpriteKnowsWhereItIsOpaqueAsOneDecodedWhenShownDoes)
{
    // Opaque within a clear frame six pixels wide.
    Texture picture(64, 48);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            picture.SetPixel(x, y, Color::White.WithAlpha(x < 6 || y < 6 || x >= 58 || y >= 42 ? 0.0f : 1.0f));
    // The opaque part spans x from 6 to 57 and y from 6 to 41, which is 52 by 36 pixels.
    for (const char* path : {"Sprites/Framed", "Sprites/OtherFramed"}) {
        folder.Write(std::string(path) + ".png", "");
        picture.SavePng(folder.Path() + "/" + path + ".png");
    }
    for (const bool isPrepared : {false, true}) {
        SCOPED_TRACE(isPrepared ? "prepared" : "not prepared");
        const SpritePtr sprite = Sprite::LoadAsset(isPrepared ? "Sprites/Framed" : "Sprites/OtherFramed");
        if (isPrepared)
            sprite->Prepare();
        const TextureRegion& region = sprite->Region();
        // The width scales both axes, which is right only on a square sheet. On a 64 by 48 texture
        // of its own the height would come out as 36 / 48 * 64 = 48.
        const auto side = static_cast<float>(region.texture->Width());
        EXPECT_FALSE(region.isOpaque);
        // Taken relative to the region's corner, since the sprite may lie anywhere on the sheet.
        EXPECT_EQ((region.opaqueUv.Min() - region.uv.Min()) * side, Vector2(6, 6));
        EXPECT_EQ(region.opaqueUv.Size() * side, Vector2(52, 36));
    }
}

} // namespace
} // namespace engine
