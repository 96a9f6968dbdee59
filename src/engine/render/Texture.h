#pragma once

#include "engine/math/Color.h"
#include "engine/render/Resource.h"

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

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

    /// A picture on its way to a sheet.
    struct Pasted {
        glm::ivec2 corner;
        std::shared_ptr<const Texture> picture;
    };

    /// All bytes zero.
    Texture(int width, int height, Format format = Format::Rgba);

    /// For `Assets::Load<Texture>("Sprites/Coin")`: a PNG among the assets, or the one baked from an SVG. It stays
    /// compressed until its pixels are asked for.
    static std::shared_ptr<Texture> LoadAsset(const std::string& path);
    /// A blank square to Paste on. Only the device keeps its pixels, and never drops them unless the sheet can be
    /// pasted on again. With `halvings`, what is pasted is halved that many times on its way to the device, which then
    /// holds only the smaller levels of a picture `side` times 2^halvings pixels a side.
    static std::shared_ptr<Texture> CreateSheet(int side, Format format, int halvings = 0);
    /// One opaque white pixel.
    static const std::shared_ptr<Texture>& White();

    int Width() const { return _width; }
    int Height() const { return _height; }
    Vector2 Size() const { return {_width, _height}; }
    Format GetFormat() const { return _format; }

    std::span<const std::uint8_t> Pixels() const;
    /// Work on a picture's pixels, four bytes each from the bottom row up, that runs on the worker which decoded them.
    using AfterDecoding = std::function<void(std::span<const std::uint8_t>)>;
    /// Begins decoding an asset's pixels on a worker, for a device that is about to draw it for the first time, and
    /// runs `then` there after them; Pixels then takes them, once `then` is done. Does nothing, `then` included, once
    /// they are decoded or being decoded, or once the device has had a copy.
    void Prepare(AfterDecoding then = nullptr) const;
    /// For writing; call it again for each later change.
    std::span<std::uint8_t> EditPixels();
    /// For the device, once it has its copy: frees the pixels if they can be decoded again.
    void ReleasePixels() const;
    int BytesPerPixel() const { return _format == Format::Rgba ? 4 : 1; }

    /// Of an Rgba texture.
    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);

    bool IsSheet() const { return _isSheet; }
    /// Of a sheet: how many times each picture pasted on it is halved, corner and all.
    int Halvings() const { return _halvings; }
    /// Puts a picture of the same format on a sheet, by its bottom-left corner.
    void Paste(glm::ivec2 corner, std::shared_ptr<const Texture> picture);
    /// For the device: what has been pasted since it last asked.
    std::vector<Pasted> TakePasted() const { return std::exchange(_pasted, {}); }
    /// Lets the device drop its copy of a sheet when that is long unused: `paste` is called when the sheet is drawn
    /// again, and pastes all of it anew. The sheet is clear until then.
    void SetRepaste(std::function<void()> paste) { _repaste = std::move(paste); }
    bool CanRepaste() const { return static_cast<bool>(_repaste); }
    /// For the device, which calls it for each new copy; all but the first ask for the pastes again.
    void NoteCopied() const;

    /// Throws when the file cannot be written.
    void SavePng(const std::string& file) const;

private:
    std::size_t OffsetOf(int x, int y) const;
    std::size_t CheckedOffsetOf(int x, int y) const;
    void Decode() const;

    struct Decoding;

    int _width;
    int _height;
    Format _format;
    bool _isSheet = false;
    int _halvings = 0;
    std::string _path;                         ///< Of an asset.
    std::shared_ptr<const std::string> _png;   ///< An asset's file, shared by its copies; it goes when it is edited.
    mutable std::vector<std::uint8_t> _pixels; ///< Empty until they are asked for.
    mutable std::vector<Pasted> _pasted;
    std::function<void()> _repaste;
    mutable bool _isCopied = false;
    /// Shared by the copies made meanwhile.
    mutable std::shared_ptr<Decoding> _decoding;
};

} // namespace engine
