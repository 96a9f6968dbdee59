#pragma once

#include "engine/input/Screen.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class RecordReader;
class Texture;
class Sprite;
struct Opacity;
struct Photo;
using SpritePtr = std::shared_ptr<Sprite>;

/// A part of a texture.
struct TextureRegion {
    std::shared_ptr<Texture> texture;
    Rect uv{0, 0, 1, 1};
    bool isOpaque = false; ///< Known to have no texel that lets anything through, also where it is filtered.
    /// A rectangle of the texture, inside `uv` or around it, whose texels are all opaque, as are those of the smaller
    /// levels that lie wholly inside it; empty when there is none.
    Rect opaqueUv{0, 0, 0, 0};
};

/// A picture for the canvas: an SVG under assets/, one unit to its pixel. `data-border="left top right bottom"` on
/// the <svg> element marks the edges that keep their size when it is stretched. A record names one by its path,
/// or holds a Photo in its place.
class Sprite {
public:
    /// `Sprite::Load("Sprites/Icons/Coin")`. Throws AssetError when there is none.
    static SpritePtr Load(const std::string& path);
    static SpritePtr LoadAsset(const std::string& path);
    void Read(RecordReader& read);

    const std::string& Path() const { return _path; }
    Vector2 Size() const { return _size; }
    Insets Border() const { return _border; }
    /// Reads the file, or takes the photo, anew.
    std::shared_ptr<Texture> MakePicture() const;
    /// Where it is drawn from, when it is shown at most `shownSide` screen pixels a side. The picture is made when this
    /// is first called; a photo is taken later, and is clear until then. A photo shown well under its pixels is drawn
    /// from a sheet of half its side, which holds the same pixels as the whole one's smaller levels.
    const TextureRegion& Region(float shownSide = INFINITY) const;
    /// For a sprite about to be shown: unless its picture has been made or it is a photo, which is taken later anyway,
    /// begins decoding it on a worker, so that Region finds it ready instead of decoding it in the picture that first
    /// shows it.
    void Prepare() const;
    /// Takes the photo that has waited longest, or the first half of a large one, and says whether there was one.
    /// A photo takes about as long as a picture, so a picture takes one at most.
    static bool TakeWaitingPhoto();

private:
    std::string _path;
    Vector2 _size;
    Insets _border;
    std::shared_ptr<const Photo> _photo;
    mutable TextureRegion _region, _halfRegion;
    /// Only until Region is called: the picture being decoded, and what the worker that decodes it finds of its
    /// opacity.
    mutable std::shared_ptr<Texture> _prepared;
    mutable std::shared_ptr<std::optional<Opacity>> _preparedOpacity;
};

} // namespace engine
