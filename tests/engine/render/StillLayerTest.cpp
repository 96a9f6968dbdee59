/*
 * Checks which batches of a canvas mesh StillLayer keeps as a picture and which it leaves to be
 * drawn. The fixture holds one mesh and one layer; tests add quads, pass the mesh to Update
 * picture after picture and read the resulting runs and key. The layer remembers earlier pictures,
 * so the number of updates between checks matters.
 */
#include "engine/render/StillLayer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

/// Batches of one quad each on a screen of 128 x 90 pixels: four tiles by three, the last row cut short.
class StillLayerTest : public ::testing::Test {
protected:
    static constexpr Vector2 SCREEN{128, 90};

    void AddQuad(Rect area, unsigned paints = SPRITE_PAINT, Color color = Color::White)
    {
        // Indices are relative to the whole mesh, so each quad starts from the vertices already
        // there. With four vertices a quad, vertices[4] is the first corner of the second one.
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        for (const Vector2& corner :
             {area.Min(), Vector2(area.x, area.Max().y), area.Max(), Vector2(area.Max().x, area.y)})
            mesh.vertices.push_back({.position = Vector3(corner, 0), .color = color});
        const auto at = static_cast<std::uint32_t>(mesh.indices.size());
        mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        mesh.batches.push_back({.firstIndex = at, .indexCount = 6, .paints = paints});
    }

    /// Runs `pictures` pictures of the same mesh.
    std::vector<StillLayer::Run> Kept(int pictures = StillLayer::STILL_PICTURES)
    {
        // Pictures add up across calls: two here and one in a later call make three in a row.
        for (int i = 0; i < pictures; ++i)
            layer.Update(mesh, mesh.batches, SCREEN);
        return {layer.Runs().begin(), layer.Runs().end()};
    }

    CanvasMesh mesh;
    StillLayer layer;
};

TEST_F(StillLayerTest, ABatchIsKeptFromItsThirdPictureInTheWholeTilesThatItTouches)
{
    // The quad spans x 4 to 60 and y 4 to 54, touching two columns and two rows of 32-pixel tiles.
    // Tiles side by side come back as one area per row.
    AddQuad({4, 4, 56, 50});
    EXPECT_TRUE(Kept(StillLayer::STILL_PICTURES - 1).empty());
    const std::vector<StillLayer::Run> runs = Kept(1);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].first, 0u);
    EXPECT_EQ(runs[0].end, 1u);
    EXPECT_EQ(runs[0].areas, (std::vector<Rect>{{0, 0, 64, 32}, {0, 32, 64, 32}}));

    // The last row of tiles is cut at the screen's edge.
    mesh.Clear();
    AddQuad({70, 40, 58, 56});
    const std::vector<StillLayer::Run> edge = Kept();
    ASSERT_EQ(edge.size(), 1u);
    // The third row starts at 64 and the screen ends at 90, which leaves 26 pixels.
    EXPECT_EQ(edge[0].areas, (std::vector<Rect>{{64, 32, 64, 32}, {64, 64, 64, 26}}));
}

TEST_F(StillLayerTest, WhatMovesOrIsCheapToDrawBreaksTheRunsAndIsNeverKept)
{
    const struct {
        const char* what;
        unsigned middlePaints;
        bool moves;
    } cases[] = {
        {"a moving sprite", SPRITE_PAINT, true},
        {"a still plain colour", PLAIN_PAINT, false},
        {"a moving plain colour", PLAIN_PAINT, true},
    };
    for (const auto& middle : cases) {
        mesh.Clear();
        // A fresh layer keeps the stillness counted in one case from carrying over to the next.
        layer = {};
        AddQuad({0, 0, 32, 32});
        AddQuad({0, 32, 32, 32}, middle.middlePaints);
        AddQuad({64, 0, 64, 64}, GLYPH_PAINT);
        for (int picture = 0; picture < 2 * StillLayer::STILL_PICTURES; ++picture) {
            // One corner's alpha drops by 0.1 each picture, so the middle batch never stands
            // still, though its shape stays put.
            if (middle.moves)
                mesh.vertices[4].color.a = 1.0f - 0.1f * static_cast<float>(picture);
            layer.Update(mesh, mesh.batches, SCREEN);
        }
        // The outer batches become still, but the middle one parts them into runs 0 to 1 and 2 to
        // 3, with the end exclusive.
        ASSERT_EQ(layer.Runs().size(), 2u) << middle.what;
        EXPECT_EQ(layer.Runs()[0].end, 1u) << middle.what;
        EXPECT_EQ(layer.Runs()[1].first, 2u) << middle.what;
    }
}

// The plain quads keep the three sprites in separate runs. The first covers 64 x 64 pixels and
// shares its tiles with the third batch, which covers 96 x 64 and wins. The last fills 16 pixels
// of a tile of 32 x 26, too few to be worth keeping.
TEST_F(StillLayerTest, RunsThatShareATileKeepTheOneThatCoversMoreAndSparseRunsAreDrawn)
{
    AddQuad({0, 0, 64, 64});
    AddQuad({0, 0, 64, 64}, PLAIN_PAINT, Color::Black.WithAlpha(0.5f));
    AddQuad({0, 0, 96, 64});
    AddQuad({100, 70, 4, 4}, PLAIN_PAINT);
    AddQuad({100, 70, 4, 4});
    const std::vector<StillLayer::Run> runs = Kept();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].first, 2u) << "the larger of the two on the same tiles";
    EXPECT_EQ(runs[0].end, 3u) << "a few pixels in a tile cost less drawn than copied";
}

TEST_F(StillLayerTest, TheKeyChangesWithWhatIsKeptAndOnlyThen)
{
    AddQuad({0, 0, 64, 64});
    AddQuad({64, 0, 64, 64}, PLAIN_PAINT);
    Kept();
    const std::uint64_t first = layer.Key();
    // This vertex belongs to the plain quad, which is not part of the kept run.
    mesh.vertices[4].color = Color::Black;
    Kept();
    EXPECT_EQ(layer.Key(), first) << "the plain colour is drawn each picture";

    mesh.vertices[0].color = Color::Black;
    layer.Update(mesh, mesh.batches, SCREEN);
    EXPECT_TRUE(layer.Runs().empty()) << "a changed batch is drawn until it stands still again";
    Kept();
    // The run holds the same batch and tiles as before, so the colour alone must change the key.
    EXPECT_NE(layer.Key(), first);
    EXPECT_FALSE(layer.Runs().empty());
}

} // namespace
} // namespace engine
