#include "engine/canvas/Atlas.h"

#include "engine/render/Texture.h"

#include <map>

namespace engine {

namespace {

constexpr int PAGE_SIDE = 2048;
constexpr int MAX_SPRITE_SIDE = 640;
/// Pixels of repeated edge around each sprite, which keep its neighbours out of the smaller mip levels.
constexpr int PADDING = 4;
constexpr int BYTES_PER_PIXEL = 4;

struct Page {
    std::shared_ptr<Texture> texture = std::make_shared<Texture>(PAGE_SIDE, PAGE_SIDE);
    ShelfPacker packer{PAGE_SIDE};
};

std::vector<std::uint8_t> Padded(const Texture& picture, glm::ivec2 size)
{
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size.x * size.y * BYTES_PER_PIXEL));
    auto out = pixels.begin();
    for (int y = 0; y < size.y; ++y) {
        const int row = Clamp(y - PADDING, 0, picture.Height() - 1) * picture.Width();
        for (int x = 0; x < size.x; ++x) {
            const int source = (row + Clamp(x - PADDING, 0, picture.Width() - 1)) * BYTES_PER_PIXEL;
            out = std::copy_n(picture.Pixels().begin() + source, BYTES_PER_PIXEL, out);
        }
    }
    return pixels;
}

TextureRegion Pack(const Texture& picture)
{
    static std::vector<Page> pages;
    const glm::ivec2 size = (glm::ivec2(picture.Width(), picture.Height()) + 3 * PADDING - 1) / PADDING * PADDING;
    for (std::size_t i = 0;; ++i) {
        Page& page = i < pages.size() ? pages[i] : pages.emplace_back();
        if (const std::optional<glm::ivec2> corner = page.packer.Take(size)) {
            page.texture->Update(corner->x, corner->y, size.x, size.y, Padded(picture, size));
            const Vector2 min(*corner + PADDING);
            return {page.texture, Rect::FromMinMax(min / float{PAGE_SIDE}, (min + picture.Size()) / float{PAGE_SIDE})};
        }
    }
}

} // namespace

std::optional<glm::ivec2> ShelfPacker::Take(glm::ivec2 size)
{
    Shelf* best = nullptr;
    for (Shelf& shelf : _shelves)
        if (shelf.height >= size.y && shelf.used + size.x <= _side && (!best || shelf.height < best->height))
            best = &shelf;

    const int top = _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height;
    const bool isWasteful = !best || best->height > size.y * 3 / 2;
    if (isWasteful && top + size.y <= _side && size.x <= _side)
        best = &_shelves.emplace_back(Shelf{top, size.y});
    if (!best)
        return std::nullopt;
    return glm::ivec2(std::exchange(best->used, best->used + size.x), best->y);
}

const TextureRegion& Atlas::Add(const std::string& name, const std::function<std::shared_ptr<Texture>()>& make)
{
    static std::map<std::string, TextureRegion> regions;
    TextureRegion& region = regions[name];
    if (!region.texture) {
        const std::shared_ptr<Texture> picture = make();
        const bool isLarge = std::max(picture->Width(), picture->Height()) > MAX_SPRITE_SIDE;
        region = isLarge ? TextureRegion{picture} : Pack(*picture);
    }
    return region;
}

const TextureRegion& Atlas::White()
{
    static const TextureRegion white = Pack(*Texture::White());
    return white;
}

} // namespace engine
