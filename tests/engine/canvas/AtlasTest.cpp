#include "engine/canvas/Atlas.h"

#include "engine/render/Texture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Taken {
    glm::ivec2 corner, size;
};

bool Overlap(const Taken& one, const Taken& other)
{
    return glm::all(glm::lessThan(one.corner, other.corner + other.size)) &&
           glm::all(glm::lessThan(other.corner, one.corner + one.size));
}

TEST(SkylinePacker, KeepsRectanglesInsideAndApartAndFillsMostOfTheSquare)
{
    constexpr int SIDE = 1024;
    struct Case {
        const char* name;
        std::vector<glm::ivec2> sizes;
        int rounds; ///< The sizes are offered so many times over, as the pictures of many screens are.
        float fill;
    };
    const Case cases[] = {
        // The main menu's pictures, in the order in which it asks for them, which rows spread over two squares.
        {"a screen",
         {{12, 12},   {16, 136},  {368, 180}, {144, 144}, {200, 200}, {200, 200}, {200, 200}, {152, 168},
          {200, 200}, {264, 264}, {200, 200}, {200, 200}, {136, 144}, {200, 200}, {152, 168}, {200, 200},
          {152, 168}, {200, 200}, {152, 168}, {200, 200}, {200, 200}, {200, 200}, {200, 200}},
         1,
         0.728f},
        {"icons and panels",
         {{200, 200}, {152, 168}, {200, 200}, {136, 144}, {368, 180}, {264, 264}, {136, 264}},
         40,
         0.75f},
        {"one size", {{200, 200}}, 40, 0.95f},
        {"tall and flat", {{16, 400}, {400, 16}, {60, 60}}, 100, 0.85f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SkylinePacker packer(SIDE);
        std::vector<Taken> taken;
        long area = 0;
        for (int round = 0; round < c.rounds; ++round) {
            for (const glm::ivec2& size : c.sizes) {
                const std::optional<glm::ivec2> corner = packer.Take(size);
                if (!corner)
                    continue;
                const Taken next{*corner, size};
                ASSERT_TRUE(glm::all(glm::greaterThanEqual(next.corner, glm::ivec2(0))) &&
                            glm::all(glm::lessThanEqual(next.corner + size, glm::ivec2(SIDE))))
                    << next.corner.x << ", " << next.corner.y;
                for (const Taken& earlier : taken)
                    ASSERT_FALSE(Overlap(next, earlier)) << next.corner.x << ", " << next.corner.y;
                taken.push_back(next);
                area += static_cast<long>(size.x) * size.y;
            }
        }
        EXPECT_GE(static_cast<float>(area) / (SIDE * SIDE), c.fill);
    }
    EXPECT_FALSE(SkylinePacker(SIDE).Take({SIDE + 1, 1}));
}

TEST(Atlas, APageAfterTheFirstCanBeDroppedAndPastesItsPicturesAgainForTheNextCopy)
{
    // The first page takes sixteen of these, the second the others.
    std::vector<TextureRegion> regions;
    for (int i = 0; i < 18; ++i) {
        auto picture = std::make_shared<Texture>(200, 200);
        for (int y = 0; y < 200; y += 7)
            picture->SetPixel(i * 10 + 3, y, {1, static_cast<float>(y) / 200, 0.05f * static_cast<float>(i)});
        regions.push_back(Atlas::Add(std::move(picture)));
    }
    const std::shared_ptr<Texture> first = regions.front().texture, second = regions.back().texture;
    ASSERT_NE(first, second);
    ASSERT_EQ(std::ranges::count(regions, first, &TextureRegion::texture), 16);
    ASSERT_EQ(std::ranges::count(regions, second, &TextureRegion::texture), 2);
    EXPECT_FALSE(first->CanRepaste()) << "most screens show the first page";
    ASSERT_TRUE(second->CanRepaste());

    const std::vector<Texture::Pasted> pasted = second->TakePasted();
    ASSERT_EQ(pasted.size(), 2u);
    second->NoteCopied();
    EXPECT_TRUE(second->TakePasted().empty()) << "the first copy has the pictures already";
    second->NoteCopied();
    const std::vector<Texture::Pasted> again = second->TakePasted();
    ASSERT_EQ(again.size(), pasted.size());
    for (std::size_t i = 0; i < again.size(); ++i) {
        EXPECT_EQ(again[i].corner, pasted[i].corner);
        EXPECT_TRUE(std::ranges::equal(again[i].picture->Pixels(), pasted[i].picture->Pixels()));
    }
    EXPECT_FALSE(std::ranges::equal(again[0].picture->Pixels(), again[1].picture->Pixels()));
}

} // namespace
} // namespace engine
