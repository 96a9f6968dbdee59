#include "engine/canvas/Sprite.h"

#include "engine/assets/Assets.h"
#include "engine/canvas/Atlas.h"
#include "engine/canvas/Canvas.h"
#include "engine/render/Photo.h"

#include <charconv>
#include <deque>
#include <map>
#include <optional>

namespace engine {

namespace {

/// The blank-separated numbers of one attribute of an element; none when it is missing.
std::vector<float> NumbersOf(std::string_view element, std::string_view attribute)
{
    std::vector<float> numbers;
    for (const char separator : {' ', '\n'}) {
        const std::string opening = fmt::format("{}{}=\"", separator, attribute);
        const std::size_t start = element.find(opening);
        if (start == element.npos)
            continue;
        for (const char* next = element.data() + start + opening.size();; ++next) {
            float number = 0;
            const auto [end, error] = std::from_chars(next, element.data() + element.size(), number);
            if (error == std::errc())
                numbers.push_back(number);
            if (next = end; error != std::errc() || *next != ' ')
                return numbers;
        }
    }
    return numbers;
}

/// Pixels a side of the largest photo that one picture takes whole; a larger one is drawn in one picture and
/// outlined in the next.
constexpr int WHOLE_PHOTO_SIDE = 256;

struct WaitingPhoto {
    std::weak_ptr<Texture> sheet;
    std::shared_ptr<const Photo> photo;
    int side = 0;
    std::optional<Texture> drawn; ///< Its first half, done.
};

/// How much larger than its size a photo may be shown: a prize shows a 384 one on 560 units.
constexpr float LARGEST_SHOWING = 1.5f;

/// A photo shown on fewer pixels than its side over this is drawn from its halved levels only: the device picks the
/// whole level up to about 1.41 texels a pixel, and the rest leaves room for a button's or a pulse's growth.
constexpr float HALF_SIDE_SHOWING = 2.2f;

/// A photo's size is in the canvas's units. On a screen smaller than the canvas's reference, it has as many pixels as
/// its largest showing covers there, but never more than its size.
int SideOnScreen(const Photo& photo)
{
    const Vector2 scales = Screen::Size() / CanvasScaler::REFERENCE_SIZE;
    const float scale = std::min({scales.x * LARGEST_SHOWING, scales.y * LARGEST_SHOWING, 1.0f});
    return std::max(RoundToInt(static_cast<float>(photo.size) * scale), 1);
}

std::deque<WaitingPhoto>& WaitingPhotos()
{
    static std::deque<WaitingPhoto> waiting;
    return waiting;
}

/// A sprite may be loaded many times over, but takes its room only once, or once for each number of halvings.
std::map<std::pair<std::string, int>, TextureRegion>& Regions()
{
    static std::map<std::pair<std::string, int>, TextureRegion> regions;
    return regions;
}

} // namespace

SpritePtr Sprite::Load(const std::string& path)
{
    return Assets::Load<Sprite>(path);
}

SpritePtr Sprite::LoadAsset(const std::string& path)
{
    auto sprite = std::make_shared<Sprite>();
    sprite->_path = path;
    if (Assets::Exists(path, ".png") && !Assets::Exists(path, ".svg")) {
        sprite->_size = Texture::LoadAsset(path)->Size();
        return sprite;
    }

    const std::string file = Assets::ReadFile(path, ".svg");
    const std::size_t start = std::min(file.find("<svg"), file.size());
    const std::string_view element = std::string_view(file).substr(start, file.find('>', start) - start);
    const std::vector<float> width = NumbersOf(element, "width");
    const std::vector<float> height = NumbersOf(element, "height");
    if (width.size() != 1 || height.size() != 1 || width[0] <= 0 || height[0] <= 0)
        throw AssetError(path + ".svg: needs a width and a height");
    sprite->_size = {width[0], height[0]};

    if (const std::vector<float> border = NumbersOf(element, "data-border"); border.size() == 4)
        sprite->_border = {border[0], border[1], border[2], border[3]};
    else if (!border.empty())
        throw AssetError(path + ".svg: data-border must have 4 numbers");
    return sprite;
}

void Sprite::Read(RecordReader& read)
{
    Photo photo;
    photo.Read(read);
    _path = fmt::format("{} at {}, {}, {}", photo.subject.Path(), photo.size, photo.yaw, photo.pitch);
    _size = {photo.size, photo.size};
    _photo = std::make_shared<Photo>(std::move(photo));
}

std::shared_ptr<Texture> Sprite::MakePicture() const
{
    return _photo ? std::make_shared<Texture>(_photo->Take()) : Texture::LoadAsset(_path);
}

const TextureRegion& Sprite::Region(float shownSide) const
{
    const int side = _photo ? SideOnScreen(*_photo) : 0;
    // An odd side would halve to a sheet whose levels are picked a little differently from the whole one's.
    const int halvings = _photo && side % 2 == 0 && shownSide * HALF_SIDE_SHOWING <= static_cast<float>(side) ? 1 : 0;
    TextureRegion& region = halvings > 0 ? _halfRegion : _region;
    if (region.texture)
        return region;
    const std::shared_ptr<Texture> prepared = std::exchange(_prepared, nullptr);
    const std::shared_ptr<std::optional<Opacity>> opacity = std::exchange(_preparedOpacity, nullptr);
    TextureRegion& shared = Regions()[{_path, halvings}];
    if (!shared.texture && _photo) {
        // Photos are many and large, and would leave the pages half empty. The device may drop one that is long
        // unused, and it is then taken again. A halved one is taken whole, for the same pixels, and halved on its way.
        auto sheet = Texture::CreateSheet(side >> halvings, Texture::Format::Rgba, halvings);
        sheet->SetRepaste([photo = _photo, weak = std::weak_ptr<Texture>(sheet), side] {
            WaitingPhotos().push_back({weak, photo, side});
        });
        WaitingPhotos().push_back({sheet, _photo, side});
        shared.texture = std::move(sheet);
    } else if (!shared.texture && prepared) {
        // By the time its pixels are taken, the worker that decoded them has measured them too.
        prepared->Pixels();
        shared = Atlas::Add(prepared, *opacity);
    } else if (!shared.texture) {
        shared = Atlas::Add(MakePicture());
    }
    return region = shared;
}

void Sprite::Prepare() const
{
    if (_region.texture || _photo || _prepared)
        return;
    if (const auto known = Regions().find({_path, 0}); known != Regions().end() && known->second.texture)
        return;
    _prepared = MakePicture();
    _preparedOpacity = std::make_shared<std::optional<Opacity>>();
    const glm::ivec2 size(_prepared->Width(), _prepared->Height());
    _prepared->Prepare([opacity = _preparedOpacity, size](std::span<const std::uint8_t> pixels) {
        *opacity = Atlas::Measure(pixels, size);
    });
}

bool Sprite::TakeWaitingPhoto()
{
    std::deque<WaitingPhoto>& waiting = WaitingPhotos();
    while (!waiting.empty()) {
        WaitingPhoto& next = waiting.front();
        const std::shared_ptr<Texture> sheet = next.sheet.lock();
        if (!sheet) {
            waiting.pop_front();
            continue;
        }
        if (!next.drawn) {
            next.drawn = next.photo->Draw(next.side);
            if (next.side > WHOLE_PHOTO_SIDE)
                return true;
        }
        sheet->Paste({0, 0}, std::make_shared<Texture>(next.photo->Develop(*next.drawn)));
        waiting.pop_front();
        return true;
    }
    return false;
}

} // namespace engine
