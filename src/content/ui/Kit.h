#pragma once

// The parts that every screen is made of. Lengths are canvas units: a screen is 1080 wide and at least 1920 high.
// Each Add function makes a child of `parent`.

#include "engine/canvas/CanvasBuilder.h"
#include "game/services/screens/UIPanel.h"
#include "game/services/screens/UIPopup.h"

namespace game {
class UIRewardeButtonView;
}

namespace content {

struct Palette {
    static constexpr engine::Color Ink = engine::Color::Hex(0x2E2560);   ///< Outlines, and text on a card.
    static constexpr engine::Color Night = engine::Color::Hex(0x33129A); ///< What a screen is dimmed with.
    static constexpr engine::Color Cream = engine::Color::Hex(0xFFF4DC);
    static constexpr engine::Color Sand = engine::Color::Hex(0xF7DFB4); ///< A well in a card.
    static constexpr engine::Color Gold = engine::Color::Hex(0xFFDB3D);
    static constexpr engine::Color Green = engine::Color::Hex(0x7CEB45);
    static constexpr engine::Color Blue = engine::Color::Hex(0x56B8FF);
    static constexpr engine::Color Purple = engine::Color::Hex(0x8A5AF5);
    static constexpr engine::Color Pink = engine::Color::Hex(0xF9A6FF);
    static constexpr engine::Color Red = engine::Color::Hex(0xFF5470);
};

/// A button's colour: green for go, gold for a rewarded ad, muted for what cannot be used.
ENGINE_ENUM(Tone, Green, Gold, Blue, Purple, Red, Muted);

/// The animations under Animations/Ui. Pop plays once each time its object is shown; the others go on.
ENGINE_ENUM(UiMotion, Pop, Pulse, Wiggle);

/// Kept free at the bottom of the safe area for the banner ad.
inline constexpr float BANNER_HEIGHT = 160;
/// Taken at the top of the safe area by the counters and the settings button.
inline constexpr float TOP_BAR_HEIGHT = 150;

// Pictures

/// "Coin" is Sprites/Icons/Coin.
engine::SpritePtr IconSprite(std::string_view icon);
engine::SpritePtr ButtonSprite(Tone tone);
/// Named after the icon, and never distorted. An empty name leaves the sprite to be set later.
engine::Image& AddIcon(engine::GameObject& parent, std::string_view icon, const engine::Place& place);
/// The cream frame of a dialog. It stops presses.
engine::Image& AddCard(engine::GameObject& parent, std::string name, const engine::Place& place);
/// A small outlined plate in any colour, such as a shop cell. Sprites/Ui/Highlight fits around it.
engine::Image& AddTile(engine::GameObject& parent, std::string name, const engine::Place& place,
                       engine::Color color = engine::Color::White);
/// A dark, translucent backing with round ends.
engine::Image& AddPill(engine::GameObject& parent, std::string name, const engine::Place& place);
/// Darkens the whole parent and stops presses. The world's labels keep out from under it.
engine::Image& AddDim(engine::GameObject& parent, float opacity = 0.75f);
/// Keeps the world's labels out of the parent's rectangle, or of `place` in it, while the parent shows: a label fades
/// as it comes near, so that none runs into the words and boxes of the interface.
engine::RectTransform& AddBand(engine::GameObject& parent, const engine::Place& place = {});
/// Slowly turning light behind a prize. Pink suits a dimmed screen, on which thin gold would turn grey.
engine::Radiance& AddRays(engine::GameObject& parent, const engine::Place& place, engine::Color color = Palette::Pink);
/// A soft round light, brightest in the middle.
engine::Radiance& AddGlow(engine::GameObject& parent, const engine::Place& place,
                          engine::Color color = engine::Color::White);
engine::GameObject& AddSpinner(engine::GameObject& parent, const engine::Place& place);
/// The red "!" on the parent's top right corner.
engine::GameObject& AddNotificationMark(engine::GameObject& parent);
/// A bar with round ends; returns its coloured part, a filled image.
engine::Image& AddFillBar(engine::GameObject& parent, std::string name, const engine::Place& place,
                          engine::Color color);
/// Animates the object's own scale and rotation, in real time.
void AddMotion(engine::GameObject& object, UiMotion motion);
/// Each time the object is shown, it stays clear for `delay` and then fades in; both in real seconds.
void AddFadeIn(engine::GameObject& object, float delay, float duration);

// Text

/// Bold, with a dark outline: legible on anything.
engine::TextStyle OutlinedStyle(float size, engine::Color color = engine::Color::White);
/// Dark and wrapping, for sentences on a card.
engine::TextStyle BodyStyle(float size = 50);
engine::Text& AddLabel(engine::GameObject& parent, std::string name, const engine::Place& place, std::string text,
                       float size, engine::Color color = engine::Color::White);
/// A short text on an outlined plate with round ends, to lie across the edge of a card or a ribbon.
engine::Text& AddTab(engine::GameObject& parent, std::string name, const engine::Place& place, std::string text,
                     engine::Color color);
/// A title on a banner (gold, blue, purple or red) that is 190 high. Returns the text, a child of the banner.
engine::Text& AddRibbon(engine::GameObject& parent, engine::Vector2 anchor, engine::Vector2 position, float width,
                        std::string title, Tone tone = Tone::Purple);

/// An icon at the left end of a rectangle, as high as it, and a text in the rest.
struct IconLabel {
    engine::GameObject& root;
    engine::Image& icon;
    engine::Text& label;
};
IconLabel AddIconLabel(engine::GameObject& parent, std::string name, const engine::Place& place, std::string_view icon,
                       std::string text, engine::Color color = engine::Color::White);

// Buttons. All of them squash when pressed.

struct KitButton {
    engine::Button& button;
    engine::Image& face;         ///< A child of the button; its sprite is the tone.
    engine::GameObject& content; ///< The part of the face above its lip.
    engine::Image* icon = nullptr;
    engine::Text* label = nullptr;

    engine::GameObject& Host() const { return button.Host(); }
};
/// Has an icon, a label, both (the icon on the left) or neither. About 170 is a good height for a main one.
KitButton AddChunkyButton(engine::GameObject& parent, std::string name, const engine::Place& place, Tone tone,
                          std::string label = {}, std::string_view icon = {});
/// Only text, for the answer that is not recommended.
engine::Button& AddPlainButton(engine::GameObject& parent, std::string name, const engine::Place& place,
                               std::string label, engine::Color color = engine::Color::White);

/// Gold with a video icon, and pulsing, while an ad is ready; muted with a spinner until then.
struct RewardedButton : KitButton {
    game::UIRewardeButtonView& view;
};
RewardedButton AddRewardedButton(engine::GameObject& parent, std::string name, const engine::Place& place,
                                 std::string label);

// Screens

/// The part of a full-screen parent that no notch and no banner covers.
engine::GameObject& AddSafeArea(engine::GameObject& parent);

/// The objects of a panel or popup: put its component on `host`, backgrounds in `root` and the rest in `safeArea`.
/// What is added to `root` later lies over the safe area, so send backgrounds back with SetAsFirstSibling.
template<class Base>
struct ScreenParts {
    engine::GameObject& host;
    engine::GameObject& root;
    engine::GameObject& safeArea;
    typename Base::Wiring wiring;
};
/// A `dim` above 0 darkens what is behind the screen and stops presses.
ScreenParts<game::UIPanel> AddPanel(engine::GameObject& parent, std::string name, game::UIPanelType type,
                                    float dim = 0);
ScreenParts<game::UIPopup> AddPopup(engine::GameObject& parent, std::string name, game::UIPopupType type,
                                    float dim = 0);

} // namespace content
