/*
 * Checks that a texture decoded ahead of time yields the same pixels as one read directly, in the
 * original and in a copy taken meanwhile, and that a broken picture fails in both. The fixture
 * points the asset root at a temporary folder, so the test writes its pictures there first and
 * then loads them by name without the extension.
 */
#include "engine/render/Texture.h"

#include "engine/assets/Assets.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class TextureFiles : public test::EngineTest {
protected:
    // The folder member is built before this body runs, so its path exists by now.
    TextureFiles() { Assets::SetRoot(folder.Path()); }

    test::TemporaryFolder folder;
};

TEST_F(TextureFiles, APreparedAssetHasTheSamePixelsInEachCopyAndADamagedOneIsReportedByEach)
{
    const std::string png = folder.WritePicture("Textures/Grid.png", 300, 40, 0.75f);
    // Its header is whole, so the file loads, but its pixels cannot be decoded.
    folder.Write("Textures/Damaged.png", png.substr(0, png.size() / 2));
    const Texture expected = *Texture::LoadAsset("Textures/Grid");

    const std::shared_ptr<Texture> prepared = Texture::LoadAsset("Textures/Grid");
    prepared->Prepare();
    prepared->Prepare();
    const Texture copy = *prepared; // while it decodes
    EXPECT_TRUE(std::ranges::equal(prepared->Pixels(), expected.Pixels()));
    EXPECT_TRUE(std::ranges::equal(copy.Pixels(), expected.Pixels()));
    prepared->ReleasePixels();
    EXPECT_TRUE(std::ranges::equal(prepared->Pixels(), expected.Pixels())) << "decoded again once released";

    const std::shared_ptr<Texture> damaged = Texture::LoadAsset("Textures/Damaged");
    damaged->Prepare();
    const Texture damagedCopy = *damaged;
    // The original is asked twice, as the failure must come again on a later read.
    for (const Texture* texture : std::initializer_list<const Texture*>{damaged.get(), &damagedCopy, damaged.get()}) {
        try {
            texture->Pixels();
            ADD_FAILURE() << "a damaged file is drawn";
        } catch (const AssetError& error) {
            EXPECT_STREQ(error.what(), "Textures/Damaged.png: outofdata");
        }
    }
}

} // namespace
} // namespace engine
