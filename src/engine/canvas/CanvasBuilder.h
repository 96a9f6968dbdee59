#pragma once

// Short ways to build a screen. Each Add function makes a child of `parent` and returns its main component:
//
//     Canvas& canvas = MakeScreenCanvas(root, 100);
//     AddBlocker(root, "Dim", Color::Hex(0x102040, 0.6f));
//     Image& card = AddRoundedBox(root, "Card", Place::Centered({900, 700}), Color::White, 48);
//     AddText(card.Host(), "Title", Place::Row(1, -90, 100, 40), "Hello", {.size = 64, .color = Color::Black});

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/Radiance.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Text.h"

namespace engine {

/// Makes `object` itself a screen canvas with a scaler.
Canvas& MakeScreenCanvas(GameObject& object, int sortingOrder = 0);
/// A canvas in the scene, `size` canvas units large, each of which is `unit` long in the parent's space.
Canvas& AddWorldCanvas(GameObject& parent, std::string name, Vector3 localPosition, Vector2 size, float unit = 0.01f);
/// One line of text in the scene, on a canvas of its own, that fills a box of `size` in the parent's space; the style's
/// size is not used. The text is a child of that canvas, with a local scale of 1.
Text& AddWorldText(GameObject& parent, std::string name, Vector3 localPosition, Vector2 size, std::string text,
                   TextStyle style = {});

RectTransform& AddRect(GameObject& parent, std::string name, const Place& place = {});
/// An empty `spritePath` gives plain colour.
Image& AddImage(GameObject& parent, std::string name, const Place& place, const std::string& spritePath,
                Color color = Color::White);
Image& AddRoundedBox(GameObject& parent, std::string name, const Place& place, Color color, float radius);
/// Fills the parent with a colour and stops every press.
Image& AddBlocker(GameObject& parent, std::string name, Color color = Color::Clear);
Text& AddText(GameObject& parent, std::string name, const Place& place, std::string text, const TextStyle& style = {});
/// Twelve wedges of light over a faint disc, which fade out together a little inside the rectangle.
Radiance& AddRays(GameObject& parent, std::string name, const Place& place, Color color = Color::White);
/// A soft round light, brightest in the middle.
Radiance& AddGlow(GameObject& parent, std::string name, const Place& place, Color color = Color::White);
/// A rounded Image, on the button's own object, with a child "Label". A clear `color` leaves just the text.
Button& AddButton(GameObject& parent, std::string name, const Place& place, std::string label, Color color,
                  const TextStyle& style = {});
Slider& AddSlider(GameObject& parent, std::string name, const Place& place, float minValue, float maxValue,
                  Color color);
/// A masked view whose content is a column that grows with its children and stretches them to its width.
ScrollView& AddScrollView(GameObject& parent, std::string name, const Place& place, float spacing = 0);

} // namespace engine
