#pragma once

#include "engine/math/Color.h"
#include "engine/render/Resource.h"

#include <array>
#include <memory>
#include <span>
#include <string>

namespace engine {

using ColorBytes = std::array<std::uint8_t, 4>;

inline ColorBytes ToBytes(Color color)
{
    const auto byte = [](float channel) {
        return static_cast<std::uint8_t>(channel > 0 ? std::min(channel, 1.0f) * 255 + 0.5f : 0);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

/// A picture in memory. Rows run from the bottom up, so that uv (0, 0) is the bottom-left corner. It repeats on a
/// material and is clamped on a canvas.
class Texture : public Resource {
public:
    enum class Format {
        Rgba,          ///< Four bytes a pixel, with straight alpha.
        DistanceField, ///< One byte a pixel: 128 on a glyph's edge, more inside it.
    };

    /// All bytes zero.
    Texture(int width, int height, Format format = Format::Rgba);

    /// For `Assets::Load<Texture>("Sprites/Coin")`: a PNG among the assets, or the one baked from an SVG.
    static std::shared_ptr<Texture> LoadAsset(const std::string& path);
    /// One opaque white pixel.
    static const std::shared_ptr<Texture>& White();

    int Width() const { return _width; }
    int Height() const { return _height; }
    Vector2 Size() const { return {_width, _height}; }
    Format GetFormat() const { return _format; }

    std::span<const std::uint8_t> Pixels() const { return _pixels; }
    /// For writing; call it again for each later change.
    std::span<std::uint8_t> EditPixels();
    /// Overwrites a rectangle with rows of the texture's own format. Only the changed rows go to the device again.
    void Update(int x, int y, int width, int height, std::span<const std::uint8_t> pixels);
    /// For the device: the first row and the number of rows that have changed since it last asked.
    std::pair<int, int> TakeChangedRows() const;
    int BytesPerPixel() const { return _format == Format::Rgba ? 4 : 1; }

    /// Of an Rgba texture.
    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);

    /// Throws when the file cannot be written.
    void SavePng(const std::string& file) const;

private:
    std::size_t OffsetOf(int x, int y) const;
    void MarkRowsChanged(int first, int count);

    int _width;
    int _height;
    Format _format;
    std::vector<std::uint8_t> _pixels;
    mutable int _changedFrom = 0;
    mutable int _changedTo = 0;
};

} // namespace engine
