#pragma once

// The parts of the screens that lie over the game: the stand-ins' and the SDK's. They wear the game's sprites but know
// nothing of its code. Lengths are canvas units, and each Add function makes a child of `parent`.

#include "engine/canvas/CanvasBuilder.h"

namespace vendors::overlay {

/// Sorting orders: above the game's own canvases, and below the web view.
namespace Order {
inline constexpr int BANNER = 300;
inline constexpr int PRIVACY_WINDOW = 400;
inline constexpr int CONSENT_FORM = 500;
inline constexpr int DEBUG_WIDGET = 600;
inline constexpr int DEBUG_PANEL = 610;
inline constexpr int FULL_SCREEN_AD = 800;
} // namespace Order

inline constexpr engine::Color INK = engine::Color::Hex(0x2E2560);
inline constexpr engine::Color NIGHT = engine::Color::Hex(0x1E1650);
inline constexpr engine::Color SAND = engine::Color::Hex(0xF7DFB4);
inline constexpr engine::Color PURPLE = engine::Color::Hex(0x7443E8);

ENGINE_ENUM(Tone, Green, Gold, Blue, Purple, Red, Muted);

/// White and bold, with a dark outline.
engine::TextStyle OutlinedStyle(float size);
/// For a heading on a card.
engine::TextStyle TitleStyle(float size);
/// Dark and wrapping, for sentences on a card.
engine::TextStyle BodyStyle(float size, engine::Vector2 alignment = engine::Anchor::Center);

/// A new root with a screen canvas, which outlives scene loads.
engine::GameObject& CreateScreen(std::string name, int sortingOrder);
/// The part of a full-screen parent that no notch covers; it follows the screen's changes.
engine::GameObject& AddSafeArea(engine::GameObject& parent);
/// Darkens the whole parent and stops presses.
void AddDim(engine::GameObject& parent);
engine::GameObject& AddCard(engine::GameObject& parent, const engine::Place& place);
/// "Check" is Sprites/Icons/Check.
engine::Image& AddIcon(engine::GameObject& parent, std::string_view icon, const engine::Place& place);
engine::SpritePtr ButtonSprite(Tone tone);

struct ChunkyButton {
    engine::Button& button;
    engine::Image& face;
    engine::Text& label;
};
/// Squashes when pressed. It may lack a label or an icon.
ChunkyButton AddChunkyButton(engine::GameObject& parent, std::string name, const engine::Place& place, Tone tone,
                             std::string label, std::string_view icon = {});

/// Makes the object spring up to its size, in real time.
void PopIn(engine::GameObject& object);

} // namespace vendors::overlay
