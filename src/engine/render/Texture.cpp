/*
 * Holds a picture's bytes and puts off decoding an asset's PNG until its pixels are wanted.
 * LoadAsset reads just the size and keeps the compressed file; Pixels then decodes it, or takes
 * the result of the job that Prepare scheduled. While the file is held the bytes can be dropped
 * and decoded again, which the first edit ends. Sheets queue what is pasted on them for the device
 * to take.
 */
#include "engine/render/Texture.h"

#include "engine/assets/Assets.h"
#include "engine/core/Job.h"

#include <fmt/format.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <fstream>

namespace engine {

namespace {

const stbi_uc* BytesOf(const std::string& file)
{
    return reinterpret_cast<const stbi_uc*>(file.data());
}

[[noreturn]] void FailToDecode(const std::string& path)
{
    throw AssetError(fmt::format("{}.png: {}", path, stbi_failure_reason()));
}

/// Four bytes a pixel, the bottom row first.
std::vector<std::uint8_t> DecodeRows(const std::string& png, const std::string& path, std::size_t rowBytes)
{
    // The decoder is asked for four channels whatever the file has, so rowBytes must be four times
    // the width. Its rows begin at the top and are therefore copied from last to first.
    int width = 0, height = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> rows(
        stbi_load_from_memory(BytesOf(png), static_cast<int>(png.size()), &width, &height, nullptr, 4),
        stbi_image_free);
    if (!rows)
        FailToDecode(path);
    std::vector<std::uint8_t> pixels;
    pixels.reserve(rowBytes * static_cast<std::size_t>(height));
    for (std::size_t y = static_cast<std::size_t>(height); y-- > 0;)
        pixels.insert(pixels.end(), rows.get() + y * rowBytes, rows.get() + (y + 1) * rowBytes);
    return pixels;
}

} // namespace

/// An asset's pixels being decoded on a worker, from its file's bytes, which no one changes. Only the job touches the
/// rest until it is complete.
struct Texture::Decoding {
    Decoding(std::shared_ptr<const std::string> png, std::string path, std::size_t rowBytes, AfterDecoding then)
        : png(std::move(png)), path(std::move(path)), rowBytes(rowBytes), then(std::move(then))
    {}

    std::shared_ptr<const std::string> png;
    std::string path;
    std::size_t rowBytes;
    AfterDecoding then;
    std::vector<std::uint8_t> pixels;
    // Declared last, so that the members it uses are initialised before it. It captures this, so
    // the object must stay where it was made.
    Job decoding{[this] {
        pixels = DecodeRows(*png, path, rowBytes);
        if (then)
            then(pixels);
    }};
};

Texture::Texture(int width, int height, Format format)
    : _width(std::max(width, 1)), _height(std::max(height, 1)), _format(format)
{}

std::shared_ptr<Texture> Texture::LoadAsset(const std::string& path)
{
    std::string png = Assets::ReadFile(path, ".png");
    int width = 0, height = 0;
    if (!stbi_info_from_memory(BytesOf(png), static_cast<int>(png.size()), &width, &height, nullptr))
        FailToDecode(path);
    auto texture = std::make_shared<Texture>(width, height);
    texture->_path = path;
    texture->_png = std::make_shared<const std::string>(std::move(png));
    return texture;
}

std::shared_ptr<Texture> Texture::CreateSheet(int side, Format format, int halvings)
{
    auto sheet = std::make_shared<Texture>(side, side, format);
    sheet->_isSheet = true;
    sheet->_halvings = format == Format::Rgba ? std::max(halvings, 0) : 0;
    return sheet;
}

const std::shared_ptr<Texture>& Texture::White()
{
    static const std::shared_ptr<Texture> white = [] {
        auto texture = std::make_shared<Texture>(1, 1);
        texture->SetPixel(0, 0, Color::White);
        return texture;
    }();
    return white;
}

std::span<const std::uint8_t> Texture::Pixels() const
{
    if (_pixels.empty() && _png)
        Decode();
    // Gives a picture without a PNG its zero bytes on first use; 3 by 2 pixels in Rgba make 24.
    // Decoded pixels already have this size.
    _pixels.resize(OffsetOf(0, _height));
    return _pixels;
}

std::span<std::uint8_t> Texture::EditPixels()
{
    // Decoding has to come before the file is let go, or an asset not yet decoded would turn
    // blank. Without the file, ReleasePixels leaves the edited bytes alone.
    Pixels();
    _png.reset();
    MarkChanged();
    return _pixels;
}

void Texture::Prepare(AfterDecoding then) const
{
    if (!_png || !_pixels.empty() || _isCopied || _decoding)
        return;
    _decoding = std::make_shared<Decoding>(_png, _path, OffsetOf(0, 1), std::move(then));
    _decoding->decoding.Schedule();
}

void Texture::ReleasePixels() const
{
    // Assigning a new vector gives up the memory, where clear() would keep the capacity.
    if (_png)
        _pixels = std::vector<std::uint8_t>();
}

Color Texture::Pixel(int x, int y) const
{
    const std::span<const std::uint8_t> bytes = Pixels().subspan(CheckedOffsetOf(x, y));
    return {bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f};
}

void Texture::SetPixel(int x, int y, Color color)
{
    std::ranges::copy(ToBytes(color), &EditPixels()[CheckedOffsetOf(x, y)]);
}

void Texture::Paste(glm::ivec2 corner, std::shared_ptr<const Texture> picture)
{
    _pasted.push_back({corner, std::move(picture)});
    MarkChanged();
}

void Texture::NoteCopied() const
{
    // The exchange returns the earlier value, so the first copy just sets the flag and later ones
    // ask for the pastes.
    if (std::exchange(_isCopied, true) && _repaste)
        _repaste();
}

// The top row is stored last, so writing starts there and the negative stride steps back to row 0.
// The final flush brings out errors that buffered bytes would hide.
void Texture::SavePng(const std::string& file) const
{
    std::ofstream stream(file, std::ios::binary);
    const auto write = [](void* target, void* data, int size) {
        static_cast<std::ofstream*>(target)->write(static_cast<const char*>(data), size);
    };
    // A PNG begins with its top row.
    const bool isEncoded = stbi_write_png_to_func(write, &stream, _width, _height, BytesPerPixel(),
                                                  &Pixels()[OffsetOf(0, _height - 1)], -_width * BytesPerPixel());
    if (!isEncoded || !stream.flush())
        throw std::runtime_error("Cannot write " + file);
}

std::size_t Texture::OffsetOf(int x, int y) const
{
    // Widened before multiplying, so that a large picture does not overflow an int. A y equal to
    // the height gives the size of the whole picture.
    return (static_cast<std::size_t>(y) * _width + x) * BytesPerPixel();
}

std::size_t Texture::CheckedOffsetOf(int x, int y) const
{
    // A distance field has one byte a pixel, so reading four would run into its neighbours.
    if (_format != Format::Rgba || x < 0 || y < 0 || x >= _width || y >= _height)
        throw std::out_of_range("The texture has no such colour pixel");
    return OffsetOf(x, y);
}

void Texture::Decode() const
{
    // Detaches the job from this texture first, so a later call decodes directly instead of
    // returning to it.
    if (const std::shared_ptr<Decoding> decoding = std::exchange(_decoding, nullptr)) {
        decoding->decoding.Complete();
        // A copy that shared it and comes second decodes its own, and so does one that comes after a failure, which
        // then fails in turn.
        if (!decoding->pixels.empty()) {
            _pixels = std::move(decoding->pixels);
            return;
        }
    }
    _pixels = DecodeRows(*_png, _path, OffsetOf(0, 1));
}

} // namespace engine
