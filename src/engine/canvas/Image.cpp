/*
 * Builds the meshes of images. An image fits its area to the sprite if asked, picks a texture
 * region for the size shown on screen, and then adds either a radial fan or a grid of up to nine
 * slices cut off at the fill amount. Both work in fractions of the area, so positions and texture
 * coordinates are cut alike.
 */
#include "engine/canvas/Image.h"

#include "engine/canvas/Atlas.h"
#include "engine/canvas/Canvas.h"

namespace engine {

namespace {

/// The part of `area` between two points given as fractions of it.
Rect Part(Rect area, Vector2 from, Vector2 to)
{
    return Rect::FromMinMax(area.Min() + area.Size() * from, area.Min() + area.Size() * to);
}

/// A fan from the centre, clockwise from the top, with a vertex at each corner that it passes.
void AddSector(GraphicMesh& mesh, Rect area, Rect uv, float degrees)
{
    const auto add = [&](Vector2 point) {
        mesh.vertices.push_back({area.Min() + area.Size() * point, uv.Min() + uv.Size() * point});
    };
    add(Anchor::Center);
    add(Anchor::Top);
    // Steps of 45 degrees land on every corner. A quarter fill stops at 90 and makes two
    // triangles, by way of the top right corner.
    for (float passed = 0; passed < degrees;) {
        passed = std::min(passed + 45, degrees);
        const Vector2 direction(std::sin(passed * DEG_TO_RAD), std::cos(passed * DEG_TO_RAD));
        // Dividing by the larger component pushes the point out to the rectangle's edge: at 45
        // degrees it becomes (1, 1).
        add(Anchor::Center + direction * 0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
        const auto last = static_cast<std::uint32_t>(mesh.vertices.size()) - 1;
        // Index 0 is the centre only because the fan goes into an empty mesh.
        mesh.indices.insert(mesh.indices.end(), {0, last - 1, last});
    }
}

} // namespace

void Image::SetSprite(const SpritePtr& sprite)
{
    Reshape(_sprite, sprite);
    // An inactive image leaves this to OnEnable.
    if (_sprite && IsActiveAndEnabled())
        _sprite->Prepare();
}

void Image::OnEnable()
{
    Graphic::OnEnable();
    // Shown from the next picture on, which would otherwise decode a new sprite itself.
    if (_sprite)
        _sprite->Prepare();
}

void Image::BuildMesh(GraphicMesh& mesh)
{
    Rect area = GetRectTransform().GetRect();
    // Also keeps the divisions by the area's size in AddSlices from meeting a zero.
    if (area.width <= 0 || area.height <= 0 || _fillAmount <= 0)
        return;
    if (_sprite && _preserveAspect) {
        // A 50 by 50 sprite in a 200 by 100 rectangle has room for 4 and 2 times its size; the
        // smaller makes it 100 by 100, centred.
        const Vector2 room = area.Size() / _sprite->Size();
        const Vector2 size = _sprite->Size() * std::min(room.x, room.y);
        area = Rect::FromMinMax(area.Center() - size / 2.0f, area.Center() + size / 2.0f);
    }

    // A world canvas's pixels are not known here.
    const Canvas* canvas = RootCanvas();
    const float shownSide = canvas && canvas->Space() == CanvasSpace::Screen
                                ? std::max(area.width, area.height) * canvas->ScaleFactor()
                                : INFINITY;
    const TextureRegion& region = _sprite ? _sprite->Region(shownSide) : Atlas::White();
    mesh.Begin(
        {.texture = region.texture, .isPlain = !_sprite, .isOpaque = region.isOpaque, .opaqueUv = region.opaqueUv});
    if (_fillAmount < 1 && _fillMethod == FillMethod::Radial)
        AddSector(mesh, area, region.uv, 360 * _fillAmount);
    else
        AddSlices(mesh, area, region.uv);
}

void Image::AddSlices(GraphicMesh& mesh, Rect area, Rect uv) const
{
    const Insets border = _sprite ? _sprite->Border() : Insets();
    const Vector2 low(border.left, border.bottom);
    const Vector2 high(border.right, border.top);
    const Vector2 spriteSize = _sprite ? _sprite->Size() : Vector2(1);
    // The lower limit avoids a division by zero when there is no border.
    const Vector2 room = area.Size() / glm::max(low + high, Vector2(1e-3f));
    // One factor serves both axes, so corners keep their shape. Borders of 20 and 20 in a width of
    // 20 shrink to 10 each, leaving no middle.
    const Vector2 scale = std::min({_borderScale, room.x, room.y}) / area.Size();

    // The lines between the slices, as fractions of the area and of the sprite.
    const Vector2 lines[] = {{0, 0}, low * scale, 1.0f - high * scale, {1, 1}};
    const Vector2 uvLines[] = {{0, 0}, low / spriteSize, 1.0f - high / spriteSize, {1, 1}};
    // A radial fill gets here only when full, where both axes are 1.
    const Vector2 filled = _fillMethod == FillMethod::Vertical ? Vector2(1, _fillAmount) : Vector2(_fillAmount, 1);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Vector2 from(lines[column].x, lines[row].y);
            const Vector2 to(lines[column + 1].x, lines[row + 1].y);
            const Vector2 end = glm::min(to, filled);
            // Drops slices past the fill and those without width or height, so the division below
            // is by more than zero. Without a border only the middle slice remains.
            if (end.x <= from.x || end.y <= from.y)
                continue;
            const Rect slice =
                Part(uv, {uvLines[column].x, uvLines[row].y}, {uvLines[column + 1].x, uvLines[row + 1].y});
            // The texture is cut by the same share as the slice, so a partial fill hides the rest
            // instead of squeezing it.
            mesh.AddQuad(Part(area, from, end), Part(slice, {}, (end - from) / (to - from)));
        }
    }
}

void RawImage::BuildMesh(GraphicMesh& mesh)
{
    if (!_texture)
        return;
    mesh.Begin({.texture = _texture});
    mesh.AddQuad(GetRectTransform().GetRect(), _uv);
}

} // namespace engine
