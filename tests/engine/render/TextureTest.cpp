#include "engine/render/Texture.h"

#include "engine/assets/Assets.h"
#include "support/EngineTest.h"

#include <fstream>
#include <sstream>

namespace engine {
namespace {

class TextureFiles : public test::EngineTest {
protected:
    TextureFiles() { Assets::SetRoot(folder.Path()); }

    /// Writes a picture whose rows and columns all differ, and returns its PNG bytes.
    std::string WritePicture(const std::string& path) const
    {
        Texture picture(300, 40);
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x)
                picture.SetPixel(x, y, {static_cast<float>(x % 251) / 250, static_cast<float>(y) / 255, 0.5f, 0.75f});
        const std::string file = folder.Path() + "/" + path + ".png";
        folder.Write(path + ".png", "");
        picture.SavePng(file);
        std::ostringstream bytes;
        bytes << std::ifstream(file, std::ios::binary).rdbuf();
        return bytes.str();
    }

    test::TemporaryFolder folder;
};

TEST_F(TextureFiles, APreparedAssetHasTheSamePixelsInEachCopyAndADamagedOneIsReportedByEach)
{
    const std::string png = WritePicture("Textures/Grid");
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
