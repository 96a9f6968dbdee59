#include "engine/canvas/DistanceField.h"

#include "engine/math/Lanes.h"
#include "engine/math/Math.h"

#include <cstring>

namespace engine {

namespace {

constexpr float HALF_COVERED = 127.5f;

/// Four pixels of a row are measured at once.
constexpr int LANES = sizeof(Lanes) / sizeof(float);

/// Traces the line of half coverage as short segments, and measures each pixel near one against it.
class FieldBuilder {
public:
    FieldBuilder(std::span<const std::uint8_t> coverage, glm::ivec2 size, int spread)
        : _coverage(coverage), _shapeSize(size), _size(size + 2 * spread), _spread(spread),
          // A row's last group of lanes may run past the end.
          _sqrDistances(static_cast<std::size_t>(_size.x * _size.y + LANES), static_cast<float>(spread * spread))
    {
        _excesses.reserve(_sqrDistances.size());
        for (int y = 0; y < _size.y; ++y)
            for (int x = 0; x < _size.x; ++x)
                _excesses.push_back(ExcessOf({x, y}));
        // A pixel further than the spread from a segment's square cannot come nearer than the spread to the segment.
        for (int rows = 0; rows <= spread; ++rows) {
            int columns = 0;
            while ((columns + 1) * (columns + 1) + rows * rows <= spread * spread)
                ++columns;
            _reach.push_back(columns);
        }
    }

    void Build(std::span<std::uint8_t> bytes)
    {
        for (int y = _spread - 1; y < _size.y - _spread; ++y)
            for (int x = _spread - 1; x < _size.x - _spread; ++x)
                TraceCell({x, y});

        for (int at = 0; at < _size.x * _size.y; ++at) {
            const float share = std::sqrt(_sqrDistances[at]) / static_cast<float>(_spread);
            const float side = Sign(_excesses[at]);
            bytes[at] = static_cast<std::uint8_t>(std::min(128 + 128 * share * side, 255.0f));
        }
    }

private:
    /// Positive inside the shape, and never 0.
    float Excess(glm::ivec2 pixel) const { return _excesses[pixel.y * _size.x + pixel.x]; }
    float ExcessOf(glm::ivec2 pixel) const
    {
        pixel -= _spread;
        const bool isOnShape = pixel.x >= 0 && pixel.y >= 0 && pixel.x < _shapeSize.x && pixel.y < _shapeSize.y;
        return static_cast<float>(isOnShape ? _coverage[pixel.y * _shapeSize.x + pixel.x] : 0) - HALF_COVERED;
    }

    /// The edge enters and leaves the square between four pixels' centres by two of its sides.
    void TraceCell(glm::ivec2 low)
    {
        const std::array corners{low, low + glm::ivec2(1, 0), low + 1, low + glm::ivec2(0, 1)};
        const bool isInside = Excess(low) > 0;
        if (std::all_of(corners.begin() + 1, corners.end(),
                        [&](glm::ivec2 corner) { return (Excess(corner) > 0) == isInside; }))
            return;
        std::optional<Vector2> entry;
        for (std::size_t side = 0; side < corners.size(); ++side) {
            const glm::ivec2 &from = corners[side], &to = corners[(side + 1) % corners.size()];
            if (Excess(from) * Excess(to) > 0)
                continue;
            const Vector2 crossing = Lerp(Vector2(from), Vector2(to), Excess(from) / (Excess(from) - Excess(to)));
            if (entry)
                Measure(low, *entry, crossing);
            entry = entry ? std::nullopt : std::optional(crossing);
        }
    }

    /// Each pixel within the spread of the cell, on both axes, keeps the nearer of its distance and the segment's.
    void Measure(glm::ivec2 cell, Vector2 from, Vector2 to)
    {
        const Vector2 along = to - from;
        const Vector2 toShare = along / std::max(SqrLength(along), 1e-9f);
        const Lanes fromX = Splat(from.x), fromY = Splat(from.y), alongX = Splat(along.x), alongY = Splat(along.y),
                    toShareX = Splat(toShare.x), toShareY = Splat(toShare.y), zero = Splat(0), one = Splat(1);
        Lanes laneX{};
        for (int lane = 0; lane < LANES; ++lane)
            laneX[lane] = static_cast<float>(lane);

        for (int y = cell.y + 1 - _spread; y <= cell.y + _spread; ++y) {
            const int reach = _reach[static_cast<std::size_t>(std::max({cell.y - y, y - cell.y - 1, 0}))];
            const int first = std::max(cell.x + 1 - _spread, cell.x - reach),
                      last = std::min(cell.x + _spread, cell.x + 1 + reach);
            const Lanes offsetY = Splat(static_cast<float>(y)) - fromY;
            float* const row = &_sqrDistances[y * _size.x];
            const auto measureFour = [&](int x, LaneMask isInRow) {
                const Lanes offsetX = (Splat(static_cast<float>(x)) + laneX) - fromX;
                // Clamp01 of the dot product, in its order of tests.
                Lanes share = offsetX * toShareX + offsetY * toShareY;
                share = share < zero ? zero : (share > one ? one : share);
                const Lanes nearX = offsetX - alongX * share, nearY = offsetY - alongY * share;
                const Lanes sqrDistance = nearX * nearX + nearY * nearY;

                Lanes nearest;
                std::memcpy(&nearest, row + x, sizeof(nearest));
                nearest = (isInRow & (sqrDistance < nearest)) != 0 ? sqrDistance : nearest;
                std::memcpy(row + x, &nearest, sizeof(nearest));
            };
            if (last + 1 - first < LANES) {
                measureFour(first, (Splat(static_cast<float>(first)) + laneX) <= Splat(static_cast<float>(last)));
                continue;
            }
            // The last four end the row, over pixels measured already if need be: the nearer distance stays.
            const LaneMask all = LaneMask{} - 1;
            for (int x = first; x + LANES - 1 < last; x += LANES)
                measureFour(x, all);
            measureFour(last + 1 - LANES, all);
        }
    }

    static Lanes Splat(float value) { return Lanes{} + value; }

    std::span<const std::uint8_t> _coverage;
    glm::ivec2 _shapeSize, _size;
    int _spread;
    std::vector<float> _excesses, _sqrDistances;
    /// For each count of rows from a cell, how many columns beside it can be within the spread.
    std::vector<int> _reach;
};

} // namespace

Texture DistanceFieldOf(std::span<const std::uint8_t> coverage, glm::ivec2 size, int spread)
{
    Texture field(size.x + 2 * spread, size.y + 2 * spread, Texture::Format::DistanceField);
    DrawDistanceField(coverage, size, spread, field.EditPixels());
    return field;
}

void DrawDistanceField(std::span<const std::uint8_t> coverage, glm::ivec2 size, int spread,
                       std::span<std::uint8_t> field)
{
    FieldBuilder(coverage, size, spread).Build(field);
}

} // namespace engine
