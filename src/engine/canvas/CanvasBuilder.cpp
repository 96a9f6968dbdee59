/*
 * Assembles canvases, pictures, texts and controls from objects and components. AddRect creates
 * the child with its place; the other Add functions build on it, then add and set up the component
 * that they return. Order matters where a component looks for another as it is attached, or takes
 * references to parts that must exist before it.
 */
#include "engine/canvas/CanvasBuilder.h"

namespace engine {

namespace {

constexpr const char* ROUNDED_SPRITE = "Sprites/Shapes/Rounded";
/// Rings of a ray: its alpha is a curve, which this many straight pieces follow to within a 180th.
constexpr int RAY_STEPS = 4;
/// A world text's box is this many canvas units high.
constexpr float WORLD_TEXT_HEIGHT = 100;

} // namespace

Canvas& MakeScreenCanvas(GameObject& object, int sortingOrder)
{
    auto& canvas = object.AddComponent<Canvas>(CanvasSpace::Screen);
    canvas.SetSortingOrder(sortingOrder);
    // Comes after the canvas, because the scaler looks for one on its own object as it is attached
    // and fits it at once.
    object.AddComponent<CanvasScaler>();
    return canvas;
}

Canvas& AddWorldCanvas(GameObject& parent, std::string name, Vector3 localPosition, Vector2 size, float unit)
{
    GameObject& object = AddRect(parent, std::move(name), Place::Centered(size)).Host();
    object.SetLocalPosition(localPosition);
    // The scale turns canvas units into the parent's: with a unit of 0.01, a size of 300 is 3 long
    // there.
    object.SetLocalScale(unit);
    return object.AddComponent<Canvas>(CanvasSpace::World);
}

Text& AddWorldText(GameObject& parent, std::string name, Vector3 localPosition, Vector2 size, std::string text,
                   TextStyle style)
{
    // A box 2 wide and 0.5 high gives a unit of 0.005, so the canvas is 400 by 100 units and the
    // text's size matches its height.
    const float unit = size.y / WORLD_TEXT_HEIGHT;
    style.size = WORLD_TEXT_HEIGHT;
    // Copies the name, which the next statement moves away.
    Canvas& canvas = AddWorldCanvas(parent, name + "Canvas", localPosition, size / unit, unit);
    return AddText(canvas.Host(), std::move(name), {}, std::move(text), style);
}

RectTransform& AddRect(GameObject& parent, std::string name, const Place& place)
{
    return parent.CreateChild(std::move(name)).AddComponent<RectTransform>(place);
}

Image& AddImage(GameObject& parent, std::string name, const Place& place, const std::string& spritePath, Color color)
{
    GameObject& object = AddRect(parent, std::move(name), place).Host();
    auto& image = object.AddComponent<Image>(spritePath.empty() ? nullptr : Sprite::Load(spritePath));
    image.SetColor(color);
    return image;
}

Image& AddRoundedBox(GameObject& parent, std::string name, const Place& place, Color color, float radius)
{
    Image& image = AddImage(parent, std::move(name), place, ROUNDED_SPRITE, color);
    // A left border of 64 and a radius of 16 give a scale of 0.25. This relies on the sprite
    // having a left border above zero.
    image.SetBorderScale(radius / image.GetSprite()->Border().left);
    return image;
}

Image& AddBlocker(GameObject& parent, std::string name, Color color)
{
    Image& image = AddImage(parent, std::move(name), {}, "", color);
    image.SetRaycastTarget(true);
    return image;
}

Text& AddText(GameObject& parent, std::string name, const Place& place, std::string text, const TextStyle& style)
{
    return AddRect(parent, std::move(name), place).Host().AddComponent<Text>(std::move(text), style);
}

Radiance& AddRays(GameObject& parent, std::string name, const Place& place, Color color)
{
    // Within a wedge the disc's light lies over the wedge's: 1 - (1 - a) (1 - 0.35 a), for the wedge's own alpha a.
    constexpr float REACH = 250.0f / 256;
    constexpr float DISC = 0.35f;
    std::vector<Radiance::Stop> inRays;
    // The curve is 1.35 a - 0.35 a * a, so over steps of a quarter a straight piece misses it by
    // at most 0.35 / 64, about 0.0055. Halfway out, a is 0.5 and the stop's alpha 0.5875.
    for (int step = 0; step <= RAY_STEPS; ++step) {
        const float light = 1 - static_cast<float>(step) / RAY_STEPS;
        inRays.push_back({REACH * static_cast<float>(step) / RAY_STEPS, 1 - (1 - light) * (1 - DISC * light)});
    }
    auto& rays = AddRect(parent, std::move(name), place).Host().AddComponent<Radiance>();
    rays.SetColor(color);
    // The disc fades to nothing at the same REACH as the wedges, so neither shows an edge beyond
    // the other.
    rays.SetAlphas({{0, DISC}, {REACH, 0}});
    // Each wedge is about 16 degrees wide; twelve take up 192 of the 360, and the disc alone
    // lights the rest.
    rays.SetRays({.count = 12, .degrees = 2 * std::atan(36.0f / 256) * RAD_TO_DEG, .alphas = std::move(inRays)});
    return rays;
}

Radiance& AddGlow(GameObject& parent, std::string name, const Place& place, Color color)
{
    auto& glow = AddRect(parent, std::move(name), place).Host().AddComponent<Radiance>();
    glow.SetColor(color);
    // Falls to 0.4 by half way, not 0.5, so the light gathers in the middle.
    glow.SetAlphas({{0, 1}, {0.5f, 0.4f}, {1, 0}});
    return glow;
}

Button& AddButton(GameObject& parent, std::string name, const Place& place, std::string label, Color color,
                  const TextStyle& style)
{
    // Corners and side margins follow the text: size 40 gives a radius of 24 and margins of about
    // 13.
    GameObject& object = AddRoundedBox(parent, std::move(name), place, color, style.size * 0.6f).Host();
    AddText(object, "Label", Place::Fill({.left = style.size / 3, .right = style.size / 3}), std::move(label), style);
    return object.AddComponent<Button>();
}

Slider& AddSlider(GameObject& parent, std::string name, const Place& place, float minValue, float maxValue, Color color)
{
    RectTransform& rect = AddRect(parent, std::move(name), place);
    // The parts are sized from the height at this moment: a slider 60 high gets a bar 20 high and
    // a handle 60 by 60.
    const float height = rect.Size().y;
    const Place bar = Place::Row(0.5f, 0, height / 3);
    AddRoundedBox(rect.Host(), "Track", bar, color.WithAlpha(0.3f), height);
    const Image& fill = AddRoundedBox(rect.Host(), "Fill", bar, color, height);
    const Image& handle = AddRoundedBox(rect.Host(), "Handle", Place::Centered(Vector2(height)), color, height);
    // Added last, since it needs both rectangles: it moves their anchors to minValue as it is
    // attached.
    return rect.Host().AddComponent<Slider>({fill.GetRectTransform(), handle.GetRectTransform(), minValue, maxValue});
}

ScrollView& AddScrollView(GameObject& parent, std::string name, const Place& place, float spacing)
{
    GameObject& view = AddRect(parent, std::move(name), place).Host();
    view.AddComponent<RectMask>();
    // Starts with no height at the view's top edge. The column gives it its height, and the pivot
    // at the top makes it grow downwards.
    RectTransform& content = AddRect(view, "Content", Place::Row(1, 0, 0).WithPivot(Anchor::Top));
    content.Host().AddComponent<ColumnLayout>({.spacing = spacing, .stretchesChildren = true, .fitsContent = true});
    return view.AddComponent<ScrollView>({content});
}

} // namespace engine
