/*
 * Supplies the shared look and the building blocks of the overlay screens. A screen starts with
 * CreateScreen, takes a safe area for its content and is then filled with cards, icons and
 * buttons. Two small components keep working after the building is done: SafeAreaFitter follows
 * the screen, and Squash answers presses. Sizes inside a button are derived from its height, so
 * its parent must have its size before the button is added.
 */
#include "vendors/screens/Overlay.h"

#include "engine/tween/Tween.h"

#include <fmt/format.h>

namespace vendors::overlay {

using engine::Anchor;
using engine::GameObject;
using engine::Place;
using engine::Screen;
using engine::Tween;
using engine::Vector2;

namespace {

/// Measures of the button sprites, in their pixels.
constexpr float BUTTON_HEIGHT = 160, BUTTON_RIM = 8, BUTTON_LIP = 25;

// Checks at each update, as the safe area can change while the screen is open, for instance when
// the device is turned. Fitting on attach as well gives children the right size while the screen
// is still being built.
class SafeAreaFitter final : public engine::Component {
    void OnAttach() override { OnUpdate(); }
    void OnUpdate() override
    {
        const engine::Rect safe = Screen::SafeArea();
        // Anchors are fractions of the parent: on a screen 2000 high, a safe area from 60 to 1900
        // gives 0.03 and 0.95. This holds only under a parent that fills the screen.
        const Vector2 min = safe.Min() / Screen::Size(), max = safe.Max() / Screen::Size();
        engine::RectTransform& rect = engine::RectTransform::Of(Host());
        // Anchors are written only when they differ, so a steady screen causes no new layout.
        if (rect.AnchorMin() != min || rect.AnchorMax() != max)
            rect.SetAnchors(min, max);
    }
};

/// Squashes a button's face; the button keeps its size, so a finger near its edge still taps it.
class Squash final : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    explicit Squash(GameObject& face) : _face(face) {}

private:
    void OnPointerDown(const engine::PointerEventData&) override { ScaleTo(0.92f); }
    void OnPointerUp(const engine::PointerEventData&) override { ScaleTo(1); }
    // Unscaled, so that buttons still respond while the game's time is stopped.
    void ScaleTo(float scale) { Tween::Scale(*_face, scale, 0.08f).SetUnscaled(); }

    engine::Ref<GameObject> _face;
};

} // namespace

engine::TextStyle OutlinedStyle(float size)
{
    return {.size = size, .outlineColor = INK, .outline = 0.1f, .shadow = 0.06f, .weight = 0.025f, .lineSpacing = 1.1f};
}

engine::TextStyle TitleStyle(float size)
{
    return {.size = size, .color = PURPLE, .weight = 0.028f};
}

engine::TextStyle BodyStyle(float size, Vector2 alignment)
{
    return {.size = size, .color = INK, .weight = 0.004f, .alignment = alignment, .wraps = true};
}

// Loading a scene does not remove the root, so whoever creates a screen must destroy it.
GameObject& CreateScreen(std::string name, int sortingOrder)
{
    GameObject& root = GameObject::Create(std::move(name));
    root.KeepAcrossScenes();
    engine::MakeScreenCanvas(root, sortingOrder);
    return root;
}

GameObject& AddSafeArea(GameObject& parent)
{
    return engine::AddRect(parent, "SafeArea").Host().AddComponent<SafeAreaFitter>().Host();
}

void AddDim(GameObject& parent)
{
    engine::AddBlocker(parent, "Dim", NIGHT.WithAlpha(0.75f));
}

GameObject& AddCard(GameObject& parent, const Place& place)
{
    return engine::AddImage(parent, "Card", place, "Sprites/Ui/Card").Host();
}

engine::Image& AddIcon(GameObject& parent, std::string_view icon, const Place& place)
{
    engine::Image& image = engine::AddImage(parent, "Icon", place, fmt::format("Sprites/Icons/{}", icon));
    image.SetPreserveAspect(true);
    return image;
}

// The tone's name is part of the path, Tone::Green being Sprites/Ui/ButtonGreen, so a new or
// renamed tone needs a sprite to match.
engine::SpritePtr ButtonSprite(Tone tone)
{
    return engine::Sprite::Load("Sprites/Ui/Button" + engine::NameOf(tone));
}

ChunkyButton AddChunkyButton(GameObject& parent, std::string name, const Place& place, Tone tone, std::string label,
                             std::string_view icon)
{
    engine::RectTransform& rect = engine::AddRect(parent, std::move(name), place);
    engine::Image& face = engine::AddImage(rect.Host(), "Face", {}, ButtonSprite(tone)->Path());
    // Lower buttons shrink the sprite's border, and taller ones keep it at full size. A height of
    // 110 gives 0.6875, hence a rim of 5.5 and a lip of about 17, which leaves a top of about 87.
    const float scale = std::min(rect.Size().y / BUTTON_HEIGHT, 1.0f);
    face.SetBorderScale(scale);
    const float rim = BUTTON_RIM * scale;
    engine::RectTransform& top = engine::AddRect(face.Host(), "Top", Place::Fill({rim, rim, rim, BUTTON_LIP * scale}));

    const float height = top.Size().y;
    const float margin = 0.22f * height;
    const Vector2 iconSize(0.74f * height);
    // A lone icon is centred. Beside a label it stands at the left and pushes the text along: a
    // top 127 high has a margin of about 28 and an icon of 94, so the text starts at about 136.
    engine::Insets margins{.left = margin, .right = margin};
    if (!icon.empty() && label.empty()) {
        AddIcon(top.Host(), icon, Place::Centered(iconSize));
    } else if (!icon.empty()) {
        AddIcon(top.Host(), icon, Place::At(Anchor::Left, {margin + iconSize.x / 2, 0}, iconSize));
        margins.left += iconSize.x + margin / 2;
    }
    // Made even for an empty label, since ChunkyButton holds a reference to it.
    engine::Text& text =
        engine::AddText(top.Host(), "Label", Place::Fill(margins), std::move(label), OutlinedStyle(height / 2));

    rect.Host().AddComponent<Squash>(face.Host());
    return {rect.Host().AddComponent<engine::Button>(), face, text};
}

// Takes the present scale as the goal and starts at 0.8 of it, so a scale of the object's own has
// to be set before this call.
void PopIn(GameObject& object)
{
    const engine::Vector3 scale = object.LocalScale();
    Tween::Scale(object, scale, 0.25f).From(scale * 0.8f).SetEase(engine::Ease::OutBack).SetUnscaled();
}

} // namespace vendors::overlay
