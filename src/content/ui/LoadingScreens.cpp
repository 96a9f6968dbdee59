/*
 * Paints the loading picture from flat colours, a few sprites and text, and builds the two
 * canvases that show it. AddLoadingPicture layers the seascape, hero, logo, caption and bar from
 * back to front and hands back the bar's fill. AddLoadingCanvases uses it twice: one canvas swaps
 * the bar for a spinner, and the other gives the fill to a UILoadMetaPanel to drive.
 */
#include "content/ui/Interface.h"
#include "content/ui/Kit.h"
#include "game/arena/ui/UILoadMetaPanel.h"

namespace content {

using engine::AddImage;
using engine::Anchor;
using engine::Color;
using engine::GameObject;
using engine::Place;

namespace {

/// From the middle of the screen.
constexpr float HORIZON_Y = -170;

enum class Half { Upper, Lower };

/// A plain colour over the screen from the horizon to one edge, with another one fading in toward that edge.
void AddHalf(GameObject& parent, std::string name, Half side, Color atHorizon, Color atEdge)
{
    const bool isUpper = side == Half::Upper;
    // The anchors cover half the parent, and the offset and size then move the inner edge to the
    // horizon. With a parent 1920 high, the upper half grows from 960 to 1130 and the lower one
    // shrinks to 790, so they meet at 790 from the bottom, 170 below the middle.
    const Place place{{0, isUpper ? 0.5f : 0},
                      {1, isUpper ? 1 : 0.5f},
                      Anchor::Center,
                      {0, HORIZON_Y / 2},
                      {0, isUpper ? -HORIZON_Y : HORIZON_Y}};
    GameObject& half = AddImage(parent, std::move(name), place, "", atHorizon).Host();
    AddImage(half, "Depth", {}, "Sprites/Ui/Fade", atEdge).Host().SetLocalScale({1, isUpper ? 1 : -1, 1});
}

void AddSeascape(GameObject& parent)
{
    AddHalf(parent, "Sky", Half::Upper, Color::Hex(0xC4F1FF), Color::Hex(0x3FA9FF));
    AddRays(parent, Place::Centered({1500, 1500}, {0, 60}), Color::Hex(0xFFFBD6, 0.8f));
    // Added after the rays, so that the sea hides the part of them below the horizon.
    AddHalf(parent, "Sea", Half::Lower, Color::Hex(0x62E3EE), Color::Hex(0x1E8FE8));

    // Position and width.
    constexpr engine::Vector3 CLOUDS[] = {
        {-380, 790, 380}, {400, 880, 280}, {420, 250, 300}, {-440, 120, 240}, {-60, 1110, 320}};
    constexpr engine::Vector3 RIPPLES[] = {{-420, -230, 120}, {430, -250, 90},   {-330, -470, 170},
                                           {360, -500, 140},  {-400, -860, 130}, {250, -900, 200}};
    // The z of a cloud is its width, and the height follows from it. The last cloud, at 1110,
    // shows only on screens higher than 1920.
    for (const engine::Vector3& cloud : CLOUDS)
        AddImage(parent, "Cloud", Place::Centered({cloud.z, cloud.z * 0.47f}, cloud), "Sprites/Ui/Cloud",
                 Color::White.WithAlpha(0.9f));
    for (const engine::Vector3& ripple : RIPPLES)
        engine::AddRoundedBox(parent, "Ripple", Place::Centered({ripple.z, 14}, ripple), Color::White.WithAlpha(0.4f),
                              7);
}

void AddLogo(GameObject& parent)
{
    engine::TextStyle style = OutlinedStyle(176);
    style.weight = 0.045f;
    style.outline = 0.1f;
    style.shadow = 0.08f;
    const std::string title = "<color=#FFDB3D>MARO</color><color=#7CEB45>VANE</color>";
    // The tilt is on the parent and the motion on the text, because a motion animates its object's
    // own rotation and could overwrite the tilt.
    GameObject& logo = engine::AddRect(parent, "Logo", Place::Centered({}, {0, 520})).Host();
    logo.SetLocalEulerAngles({0, 0, 4});
    AddMotion(engine::AddText(logo, "Title", Place::Centered({900, 220}), title, style).Host(), UiMotion::Pulse);
}

GameObject& AddLoadingCanvas(GameObject& scene, std::string name)
{
    GameObject& canvas = scene.CreateChild(std::move(name));
    canvas.SetActive(false);
    engine::MakeScreenCanvas(canvas, UiOrder::LOADING);
    return canvas;
}

} // namespace

engine::Image& AddLoadingPicture(GameObject& parent, std::string caption)
{
    GameObject& picture = engine::AddBlocker(parent, "LoadingPicture").Host();
    AddSeascape(picture);
    AddImage(picture, "Hero", Place::Centered({900, 660}, {0, -60}), "Sprites/Ui/Hero");
    AddLogo(picture);
    AddLabel(picture, "Caption", Place::Centered({800, 80}, {0, -560}), std::move(caption), 64);
    return AddFillBar(picture, "Progress", Place::Centered({700, 60}, {0, -660}), Palette::Gold);
}

LoadingCanvases AddLoadingCanvases(GameObject& scene)
{
    // A launch takes as long as the SDK does, so there is no progress to show.
    GameObject& plain = AddLoadingCanvas(scene, "LoadingCanvas");
    // The returned image is just the fill. Its parent is the whole bar, so hiding that takes the
    // track and gloss away too, and the spinner goes in about the same spot.
    GameObject& bar = *AddLoadingPicture(plain, "LOADING...").Host().Parent();
    bar.SetActive(false);
    AddSpinner(plain, Place::Centered({130, 130}, {0, -690}));

    GameObject& staged = AddLoadingCanvas(scene, "MetaLoadingCanvas");
    staged.AddComponent<game::UILoadMetaPanel>({.states = {{0.45f, 0.3f}, {0.8f, 0.4f}, {1, 0.25f}},
                                                .progressImage = AddLoadingPicture(staged, "LOADING...")});
    return {plain, staged};
}

} // namespace content
