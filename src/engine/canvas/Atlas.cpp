#include "engine/canvas/Atlas.h"

#include "engine/render/Texture.h"

#include <bit>
#include <cstring>

namespace engine {

namespace {

/// The first page holds what the first screens show; the others, what only some screens add, so that a screen with a
/// few more pictures does not take a whole large page.
constexpr int FIRST_PAGE_SIDE = 1024;
constexpr int PAGE_SIDE = 512;
constexpr int MAX_SPRITE_SIDE = 400;
/// Pixels of repeated edge around each sprite, which keep its neighbours out of the smaller mip levels.
constexpr int PADDING = 4;
constexpr int BYTES_PER_PIXEL = 4;
/// The least side of a picture whose opaque area is measured.
constexpr int MIN_MEASURED_SIDE = 32;

std::shared_ptr<Texture> Padded(const Texture& picture, glm::ivec2 size)
{
    auto padded = std::make_shared<Texture>(size.x, size.y);
    const std::uint8_t* in = picture.Pixels().data();
    std::uint8_t* out = padded->EditPixels().data();
    const auto rowBytes = static_cast<std::size_t>(picture.Width()) * BYTES_PER_PIXEL;
    // The picture lies PADDING pixels in from the left, and the padding on the right takes what is left of the row.
    const int right = size.x - PADDING - picture.Width();
    for (int y = 0; y < size.y; ++y) {
        const std::uint8_t* row = in + static_cast<std::size_t>(Clamp(y - PADDING, 0, picture.Height() - 1)) * rowBytes;
        for (int x = 0; x < PADDING; ++x)
            out = std::copy_n(row, BYTES_PER_PIXEL, out);
        out = std::copy_n(row, rowBytes, out);
        for (int x = 0; x < right; ++x)
            out = std::copy_n(row + rowBytes - BYTES_PER_PIXEL, BYTES_PER_PIXEL, out);
    }
    return padded;
}

/// The pixels of a row from `from` up to `to`.
struct Run {
    int from = 0, to = 0;
};

/// The longest run of a row's pixels that let nothing through, looked at four at a time: most of a panel's are opaque.
Run LongestOpaqueRun(const std::uint8_t* row, int width)
{
    constexpr auto OPAQUE_PAIR = std::bit_cast<std::uint64_t>(std::array<std::uint8_t, 8>{0, 0, 0, 255, 0, 0, 0, 255});
    Run longest;
    int from = 0;
    const auto close = [&](int x) {
        if (x - from > longest.to - longest.from)
            longest = {from, x};
        from = x + 1;
    };
    int x = 0;
    for (; x + 4 <= width; x += 4) {
        std::array<std::uint64_t, 2> pairs{};
        std::memcpy(pairs.data(), row + static_cast<std::ptrdiff_t>(x) * BYTES_PER_PIXEL, sizeof(pairs));
        if ((pairs[0] & pairs[1] & OPAQUE_PAIR) == OPAQUE_PAIR)
            continue;
        for (int i = x; i < x + 4; ++i)
            if (row[i * BYTES_PER_PIXEL + 3] != 255)
                close(i);
    }
    for (; x < width; ++x)
        if (row[x * BYTES_PER_PIXEL + 3] != 255)
            close(x);
    close(width);
    return longest;
}

/// The largest rectangle that lies within the run of each of its rows.
Rect LargestWithin(std::span<const Run> runs)
{
    const auto height = static_cast<int>(runs.size());
    Rect best{0, 0, 0, 0};
    int bestArea = 0;
    for (int first = 0; first < height; ++first) {
        Run common = runs[first];
        for (int last = first; last < height; ++last) {
            common = {std::max(common.from, runs[last].from), std::min(common.to, runs[last].to)};
            // Rows further on only narrow it.
            if ((common.to - common.from) * (height - first) <= bestArea)
                break;
            if (const int area = (common.to - common.from) * (last + 1 - first); area > bestArea) {
                bestArea = area;
                best = {static_cast<float>(common.from), static_cast<float>(first),
                        static_cast<float>(common.to - common.from), static_cast<float>(last + 1 - first)};
            }
        }
    }
    return best;
}

/// A picture on a page, which can be pasted there again.
struct Kept {
    glm::ivec2 corner, size;
    std::shared_ptr<const Texture> picture;
};

struct Page {
    explicit Page(int side, bool isForGood) : side(side)
    {
        // The first page holds what most screens show. A later one is shown by only some, and the device may drop it
        // while none of them shows: the page then pastes its pictures again, from their files, when it is next drawn.
        if (!isForGood)
            texture->SetRepaste([weak = std::weak_ptr<Texture>(texture), pictures = pictures] {
                if (const std::shared_ptr<Texture> sheet = weak.lock())
                    for (const auto& [corner, size, picture] : *pictures) {
                        sheet->Paste(corner, Padded(*picture, size));
                        picture->ReleasePixels();
                    }
            });
    }

    int side;
    std::shared_ptr<Texture> texture = Texture::CreateSheet(side, Texture::Format::Rgba);
    SkylinePacker packer{side};
    /// Of a page that the device may drop. A picture read from a file keeps only its compressed bytes.
    std::shared_ptr<std::vector<Kept>> pictures = std::make_shared<std::vector<Kept>>();
};

TextureRegion Pack(const std::shared_ptr<const Texture>& picture, const Opacity& opacity)
{
    static std::vector<Page> pages;
    const glm::ivec2 size = (glm::ivec2(picture->Width(), picture->Height()) + 3 * PADDING - 1) / PADDING * PADDING;
    for (std::size_t i = 0;; ++i) {
        Page& page = i < pages.size() ? pages[i] : pages.emplace_back(i == 0 ? FIRST_PAGE_SIDE : PAGE_SIDE, i == 0);
        if (const std::optional<glm::ivec2> corner = page.packer.Take(size)) {
            page.texture->Paste(*corner, Padded(*picture, size));
            const Vector2 min(*corner + PADDING);
            const auto side = static_cast<float>(page.side);
            // The padding repeats the edge, and each level is halved from the padded picture alone: an opaque
            // picture is opaque to the padding's edge in every level.
            const Rect opaque =
                opacity.isOpaque
                    ? Rect::FromMinMax(Vector2(*corner) / side, Vector2(*corner + size) / side)
                    : Rect::FromMinMax((min + opacity.area.Min()) / side, (min + opacity.area.Max()) / side);
            TextureRegion region{page.texture, Rect::FromMinMax(min / side, (min + picture->Size()) / side),
                                 opacity.isOpaque, opaque};
            if (page.texture->CanRepaste()) {
                page.pictures->push_back({*corner, size, picture});
                picture->ReleasePixels();
            }
            return region;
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

std::optional<glm::ivec2> SkylinePacker::Take(glm::ivec2 size)
{
    if (size.x > _side || size.y > _side)
        return std::nullopt;
    std::optional<glm::ivec2> best;
    for (std::size_t first = 0; first < _skyline.size() && _skyline[first].x + size.x <= _side; ++first) {
        int y = 0;
        for (std::size_t span = first; span < _skyline.size() && _skyline[span].x < _skyline[first].x + size.x; ++span)
            y = std::max(y, _skyline[span].y);
        if (y + size.y <= _side && (!best || y < best->y))
            best = glm::ivec2(_skyline[first].x, y);
    }
    if (!best)
        return std::nullopt;

    // A rectangle starts where a span does. The spans under it give way to one at its top, but for what sticks out
    // on its right.
    const int right = best->x + size.x;
    std::vector<Span> skyline;
    for (const Span& span : _skyline) {
        const int end = span.x + span.width;
        if (end <= best->x || span.x >= right) {
            skyline.push_back(span);
            continue;
        }
        if (span.x == best->x)
            skyline.push_back({best->x, best->y + size.y, size.x});
        if (end > right)
            skyline.push_back({right, span.y, end - right});
    }
    _skyline.clear();
    for (const Span& span : skyline) {
        if (!_skyline.empty() && _skyline.back().y == span.y)
            _skyline.back().width += span.width;
        else
            _skyline.push_back(span);
    }
    return best;
}

Opacity Atlas::Measure(std::span<const std::uint8_t> pixels, glm::ivec2 size)
{
    if (std::max(size.x, size.y) > MAX_SPRITE_SIDE)
        return {};
    const int width = size.x;
    std::vector<Run> runs;
    runs.reserve(static_cast<std::size_t>(size.y));
    for (int y = 0; y < size.y; ++y)
        runs.push_back(
            LongestOpaqueRun(pixels.data() + static_cast<std::ptrdiff_t>(y) * width * BYTES_PER_PIXEL, width));
    if (std::ranges::all_of(runs, [&](Run run) { return run.to - run.from == width; }))
        return {.isOpaque = true};
    // Small pictures hide little.
    return {.area = std::min(width, size.y) >= MIN_MEASURED_SIDE ? LargestWithin(runs) : Rect{0, 0, 0, 0}};
}

TextureRegion Atlas::Add(std::shared_ptr<Texture> picture, const std::optional<Opacity>& opacity)
{
    const glm::ivec2 size(picture->Width(), picture->Height());
    if (std::max(size.x, size.y) > MAX_SPRITE_SIDE)
        return {std::move(picture)};
    return Pack(picture, opacity ? *opacity : Measure(picture->Pixels(), size));
}

const TextureRegion& Atlas::White()
{
    static const TextureRegion white = Pack(Texture::White(), {.isOpaque = true});
    return white;
}

} // namespace engine
