/*
 * Checks CutIntoPieces against a slow reference that grows each piece's box one corner at a time.
 * BoxEveryCorner builds the expected pieces, and BitsOf turns boxes into raw bits so that even the
 * sign of a zero has to agree. The test feeds both the same fixed-seed random meshes at several
 * piece sizes and compares ranges and boxes piece by piece.
 */
#include "engine/math/Random.h"
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include <bit>
#include <optional>

namespace engine {
namespace {

/// The box of each piece as Bounds::Encapsulate builds it, corner after corner.
std::vector<MeshPiece> BoxEveryCorner(std::span<const Vector3> vertices, std::span<const std::uint32_t> indices,
                                      std::size_t trianglesEach)
{
    std::vector<MeshPiece> pieces;
    // Dividing by 3 and multiplying back drops the indices of an incomplete last triangle, so 179
    // indices count as 177 and the three reads below stay in range.
    for (std::size_t first = 0; first < indices.size() / 3 * 3; first += 3 * trianglesEach) {
        const std::size_t last = std::min(first + 3 * trianglesEach, indices.size() / 3 * 3);
        std::optional<Bounds> bounds;
        for (std::size_t i = first; i < last; i += 3) {
            const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
            if (a == b || b == c || c == a)
                continue;
            // The first triangle with three distinct corners seeds the box with its own corner a,
            // so nothing but corners of the piece ever enters it. Later triangles keep the box
            // they find.
            bounds = bounds.value_or(Bounds{vertices[a], vertices[a]});
            for (const std::uint32_t corner : {a, b, c})
                bounds->Encapsulate(vertices[corner]);
        }
        // A piece made only of degenerate triangles gets no entry, so there can be fewer pieces
        // than slices. In a piece that is kept, the range still counts its degenerate triangles.
        if (bounds)
            pieces.push_back({{static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(last - first)}, *bounds});
    }
    return pieces;
}

std::array<std::uint32_t, 6> BitsOf(const Bounds& bounds)
{
    // Comparing floats would take -0.0f and 0.0f for equal, while their bit patterns differ.
    return {std::bit_cast<std::uint32_t>(bounds.min.x), std::bit_cast<std::uint32_t>(bounds.min.y),
            std::bit_cast<std::uint32_t>(bounds.min.z), std::bit_cast<std::uint32_t>(bounds.max.x),
            std::bit_cast<std::uint32_t>(bounds.max.y), std::bit_cast<std::uint32_t>(bounds.max.z)};
}

TEST(MeshPiecesTest, EachPieceIsBoxedBitForBitAsCornerAfterCornerWouldBox)
{
    // Strips of shared corners, padded with degenerate triangles and whole pieces of them, on coordinates that tie
    // often, signed zeros included, so that the order in which ties are met shows in the bits.
    RandomStream random(7);
    const float values[] = {-0.0f, 0.0f, 1, -1, 2};
    for (int round = 0; round < 50; ++round) {
        std::vector<Vector3> vertices(40);
        for (Vector3& vertex : vertices)
            for (int axis = 0; axis < 3; ++axis)
                vertex[axis] = values[random.Range(0, 5)];
        std::vector<std::uint32_t> indices;
        const auto corner = [&] { return static_cast<std::uint32_t>(random.Range(0, 40)); };
        for (int triangle = 0; triangle < 60; ++triangle) {
            const int kind = random.Range(0, 4);
            // The first triangle has no predecessor to share corners with, so it is random
            // whatever kind was drawn.
            if (kind == 0 || indices.size() < 3) {
                indices.insert(indices.end(), {corner(), corner(), corner()});
            } else if (kind == 1) {
                indices.insert(indices.end(), {0, 0, 0});
            } else {
                // Two corners of the triangle before, in either order, and one more.
                const std::uint32_t b = indices[indices.size() - 2], c = indices.back();
                // Kind 2 puts the shared corners first and second, kind 3 puts them last and
                // first. Right after a {0, 0, 0} both give another degenerate triangle, such as
                // {0, 0, x}.
                indices.insert(indices.end(), kind == 2 ? std::initializer_list{b, c, corner()}
                                                        : std::initializer_list{c, corner(), b});
            }
        }
        // The 180 indices become 180, 179 or 178 in turn.
        indices.resize(indices.size() - static_cast<std::size_t>(round % 3)); // A torn last triangle is left out.
        // One triangle a piece makes each degenerate one a piece to drop, 7 leaves a shorter last
        // slice, and 100 exceeds the 60 triangles, giving a single slice.
        for (const std::size_t trianglesEach : {1, 4, 7, 100}) {
            std::vector<MeshPiece> pieces;
            CutIntoPieces(vertices, indices, trianglesEach, pieces);
            const std::vector<MeshPiece> expected = BoxEveryCorner(vertices, indices, trianglesEach);
            // This has to stop the test on a mismatch, as the loop below indexes both lists by the
            // same i.
            ASSERT_EQ(pieces.size(), expected.size()) << round << ' ' << trianglesEach;
            for (std::size_t i = 0; i < pieces.size(); ++i) {
                EXPECT_EQ(pieces[i].range.firstIndex, expected[i].range.firstIndex);
                EXPECT_EQ(pieces[i].range.indexCount, expected[i].range.indexCount);
                EXPECT_EQ(BitsOf(pieces[i].bounds), BitsOf(expected[i].bounds)) << round << ' ' << trianglesEach;
            }
        }
    }
}

} // namespace
} // namespace engine
