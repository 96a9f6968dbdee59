#include "engine/canvas/DistanceField.h"

#include "engine/math/Math.h"

namespace engine {

namespace {

constexpr float HALF_COVERED = 127.5f;

/// Traces the line of half coverage as short segments, and measures each pixel near one against it.
class FieldBuilder {
public:
    FieldBuilder(std::span<const std::uint8_t> coverage, glm::ivec2 size, int spread)
        : _coverage(coverage), _shapeSize(size), _size(size + 2 * spread), _spread(spread),
          _sqrDistances(static_cast<std::size_t>(_size.x * _size.y), static_cast<float>(spread * spread))
    {}

    Texture Build()
    {
        for (int y = _spread - 1; y < _size.y - _spread; ++y)
            for (int x = _spread - 1; x < _size.x - _spread; ++x)
                TraceCell({x, y});

        Texture field(_size.x, _size.y, Texture::Format::DistanceField);
        const std::span<std::uint8_t> bytes = field.EditPixels();
        for (int at = 0; at < _size.x * _size.y; ++at) {
            const float share = std::sqrt(_sqrDistances[at]) / static_cast<float>(_spread);
            const float side = Sign(Excess({at % _size.x, at / _size.x}));
            bytes[at] = static_cast<std::uint8_t>(std::min(128 + 128 * share * side, 255.0f));
        }
        return field;
    }

private:
    /// Positive inside the shape, and never 0.
    float Excess(glm::ivec2 pixel) const
    {
        pixel -= _spread;
        const bool isOnShape = pixel.x >= 0 && pixel.y >= 0 && pixel.x < _shapeSize.x && pixel.y < _shapeSize.y;
        return static_cast<float>(isOnShape ? _coverage[pixel.y * _shapeSize.x + pixel.x] : 0) - HALF_COVERED;
    }

    /// The edge enters and leaves the square between four pixels' centres by two of its sides.
    void TraceCell(glm::ivec2 low)
    {
        const std::array corners{low, low + glm::ivec2(1, 0), low + 1, low + glm::ivec2(0, 1)};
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

    void Measure(glm::ivec2 cell, Vector2 from, Vector2 to)
    {
        const Vector2 along = to - from;
        const Vector2 toShare = along / std::max(SqrLength(along), 1e-9f);
        for (int y = cell.y + 1 - _spread; y <= cell.y + _spread; ++y) {
            for (int x = cell.x + 1 - _spread; x <= cell.x + _spread; ++x) {
                const Vector2 offset = Vector2(x, y) - from;
                float& nearest = _sqrDistances[y * _size.x + x];
                nearest = std::min(nearest, SqrLength(offset - along * Clamp01(glm::dot(offset, toShare))));
            }
        }
    }

    std::span<const std::uint8_t> _coverage;
    glm::ivec2 _shapeSize, _size;
    int _spread;
    std::vector<float> _sqrDistances;
};

} // namespace

Texture DistanceFieldOf(std::span<const std::uint8_t> coverage, glm::ivec2 size, int spread)
{
    return FieldBuilder(coverage, size, spread).Build();
}

} // namespace engine
