#include "engine/render/Texture.h"

#include "engine/assets/Assets.h"

#include <fmt/format.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <fstream>

namespace engine {

Texture::Texture(int width, int height, Format format)
    : _width(std::max(width, 1)), _height(std::max(height, 1)), _format(format), _pixels(OffsetOf(0, _height))
{}

std::shared_ptr<Texture> Texture::LoadAsset(const std::string& path)
{
    const std::string file = Assets::ReadFile(path, ".png");
    int width = 0, height = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> rows(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file.data()), static_cast<int>(file.size()), &width,
                              &height, nullptr, 4),
        stbi_image_free);
    if (!rows)
        throw AssetError(fmt::format("{}.png: {}", path, stbi_failure_reason()));

    auto texture = std::make_shared<Texture>(width, height);
    const std::size_t rowBytes = texture->OffsetOf(0, 1);
    for (int y = 0; y < height; ++y)
        texture->Update(0, height - 1 - y, width, 1, {rows.get() + texture->OffsetOf(0, y), rowBytes});
    return texture;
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

std::span<std::uint8_t> Texture::EditPixels()
{
    MarkRowsChanged(0, _height);
    return _pixels;
}

void Texture::Update(int x, int y, int width, int height, std::span<const std::uint8_t> pixels)
{
    const std::size_t rowBytes = OffsetOf(width, 0);
    if (std::min({x, y, width, height}) < 0 || x + width > _width || y + height > _height ||
        pixels.size() < rowBytes * height)
        throw std::out_of_range("The rectangle does not fit the texture");
    for (int row = 0; row < height; ++row)
        std::copy_n(pixels.data() + rowBytes * row, rowBytes, _pixels.data() + OffsetOf(x, y + row));
    MarkRowsChanged(y, height);
}

std::pair<int, int> Texture::TakeChangedRows() const
{
    const std::pair rows(_changedFrom, _changedTo - _changedFrom);
    _changedFrom = _changedTo = 0;
    return rows;
}

Color Texture::Pixel(int x, int y) const
{
    const auto channel = [&](int index) { return _pixels.at(OffsetOf(x, y) + index) / 255.0f; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

void Texture::SetPixel(int x, int y, Color color)
{
    Update(x, y, 1, 1, ToBytes(color));
}

void Texture::SavePng(const std::string& file) const
{
    std::ofstream stream(file, std::ios::binary);
    const auto write = [](void* target, void* data, int size) {
        static_cast<std::ofstream*>(target)->write(static_cast<const char*>(data), size);
    };
    // A PNG begins with its top row.
    const bool isEncoded = stbi_write_png_to_func(write, &stream, _width, _height, BytesPerPixel(),
                                                  &_pixels[OffsetOf(0, _height - 1)], -_width * BytesPerPixel());
    if (!isEncoded || !stream.flush())
        throw std::runtime_error("Cannot write " + file);
}

std::size_t Texture::OffsetOf(int x, int y) const
{
    return (static_cast<std::size_t>(y) * _width + x) * BytesPerPixel();
}

void Texture::MarkRowsChanged(int first, int count)
{
    _changedFrom = _changedTo > _changedFrom ? std::min(_changedFrom, first) : first;
    _changedTo = std::max(_changedTo, first + count);
    MarkChanged();
}

} // namespace engine
