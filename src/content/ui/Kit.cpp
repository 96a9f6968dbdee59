/*
 * Builds the shared look of the interface, from single icons up to the skeleton of a panel or
 * popup, out of the engine's canvas primitives. The builders stack on one another: AddChunkyButton
 * uses AddIcon and AddLabel, AddRewardedButton uses AddChunkyButton, and AddPanel and AddPopup
 * share AddScreen. Order matters inside a builder, since later siblings are drawn over earlier
 * ones. Several builders read a rectangle's size right after making it and scale the contents by
 * it, so the parent must have its size by then.
 */
#include "content/ui/Kit.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/CanvasTween.h"
#include "game/common/ButtonScaler.h"
#include "game/common/CanvasHelper.h"
#include "game/common/LoadingIcon.h"
#include "game/common/UIRotateAroundZ.h"
#include "game/ui/widgets/TweenAnimation.h"
#include "game/ui/widgets/UIRewardeButtonView.h"

namespace content {

using engine::Anchor;
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Insets;
using engine::Place;
using engine::Text;
using engine::Vector2;

namespace {

/// Measures of the button sprites, in their pixels.
constexpr float BUTTON_HEIGHT = 160;
// The rim drawn into the button sprite: left, top, right and bottom. The bottom is deeper because
// the lip is there, and AddChunkyButton keeps the icon and label off it.
constexpr Insets BUTTON_RIM{8, 8, 8, 25};
constexpr float RIBBON_HEIGHT = 190;
constexpr float FULLY_ROUND = 1000;

// The name is part of an asset path, so a UiMotion value must match an asset: Pop loads
// Animations/Ui/Pop. Unscaled time keeps the animation going while the game's time is stopped.
void AddAnimator(GameObject& object, std::string_view name)
{
    const auto controller = engine::Assets::Load<engine::AnimatorController>(fmt::format("Animations/Ui/{}", name));
    object.AddComponent<engine::Animator>(controller).SetUnscaledTime(true);
}

/// The button's own rectangle keeps its size while `face` is squashed, so a finger near the edge still taps it.
engine::Button& MakeButton(GameObject& object, GameObject& face)
{
    object.AddComponent<game::ButtonScaler>({.targetTransform = face});
    return object.AddComponent<engine::Button>();
}

// Makes the nesting that panels and popups share: host, then Root, then the dim and the safe area.
// The dim is added first so that it lies behind the content. The screen's component is not added
// here; the caller completes the wiring and puts it on the host.
template<class Base>
ScreenParts<Base> AddScreen(GameObject& parent, std::string name, float dim)
{
    GameObject& host = engine::AddRect(parent, std::move(name)).Host();
    GameObject& root = engine::AddRect(host, "Root").Host();
    if (dim > 0)
        AddDim(root, dim);
    return {host, root, AddSafeArea(root), {.root = root}};
}

} // namespace

engine::SpritePtr IconSprite(std::string_view icon)
{
    return engine::Sprite::Load(fmt::format("Sprites/Icons/{}", icon));
}

engine::SpritePtr ButtonSprite(Tone tone)
{
    return engine::Sprite::Load("Sprites/Ui/Button" + engine::NameOf(tone));
}

Image& AddIcon(GameObject& parent, std::string_view icon, const Place& place)
{
    Image& image = engine::AddImage(parent, fmt::format("{}Icon", icon), place, "");
    if (!icon.empty())
        image.SetSprite(IconSprite(icon));
    image.SetPreserveAspect(true);
    return image;
}

Image& AddCard(GameObject& parent, std::string name, const Place& place)
{
    Image& card = engine::AddImage(parent, std::move(name), place, "Sprites/Ui/Card");
    card.SetRaycastTarget(true);
    return card;
}

Image& AddTile(GameObject& parent, std::string name, const Place& place, Color color)
{
    return engine::AddImage(parent, std::move(name), place, "Sprites/Ui/Tile", color);
}

Image& AddPill(GameObject& parent, std::string name, const Place& place)
{
    return engine::AddRoundedBox(parent, std::move(name), place, Color::Hex(0x150C4A, 0.62f), FULLY_ROUND);
}

Image& AddDim(GameObject& parent, float opacity)
{
    Image& dim = engine::AddBlocker(parent, "Dim", Palette::Night.WithAlpha(opacity));
    AddBand(dim.Host());
    return dim;
}

engine::RectTransform& AddBand(GameObject& parent, const Place& place)
{
    engine::RectTransform& band = engine::AddRect(parent, "Band", place);
    band.Host().AddComponent<engine::OverlayBand>();
    return band;
}

engine::Radiance& AddRays(GameObject& parent, const Place& place, Color color)
{
    engine::Radiance& rays = engine::AddRays(parent, "Rays", place, color);
    rays.Host().AddComponent<game::UIRotateAroundZ>({.direction = -1});
    return rays;
}

engine::Radiance& AddGlow(GameObject& parent, const Place& place, Color color)
{
    return engine::AddGlow(parent, "Glow", place, color);
}

GameObject& AddSpinner(GameObject& parent, const Place& place)
{
    GameObject& spinner = AddIcon(parent, "Spinner", place).Host();
    spinner.AddComponent<game::LoadingIcon>(game::LoadingIcon::Wiring());
    return spinner;
}

GameObject& AddNotificationMark(GameObject& parent)
{
    GameObject& mark = AddIcon(parent, "Alert", Place::At(Anchor::TopRight, {-12, -12}, {72, 72})).Host();
    AddMotion(mark, UiMotion::Wiggle);
    return mark;
}

// Frame, track, fill and gloss are stacked in that order, so the gloss lies over the fill. The
// returned fill is a direct child of the frame, and AddLoadingCanvases reaches the whole bar
// through that parent, so keep this nesting.
Image& AddFillBar(GameObject& parent, std::string name, const Place& place, Color color)
{
    GameObject& frame = engine::AddRoundedBox(parent, std::move(name), place, Palette::Ink, FULLY_ROUND).Host();
    const Place inside = Place::Fill(Insets::All(8));
    engine::AddRoundedBox(frame, "Track", inside, Color::Hex(0x5B4FA8), FULLY_ROUND);
    Image& fill = engine::AddRoundedBox(frame, "Fill", inside, color, FULLY_ROUND);
    engine::AddRoundedBox(frame, "Gloss", Place::Row(1, -19, 9, 26), Color::White.WithAlpha(0.35f), FULLY_ROUND);
    return fill;
}

void AddMotion(GameObject& object, UiMotion motion)
{
    AddAnimator(object, engine::NameOf(motion));
}

void AddFadeIn(GameObject& object, float delay, float duration)
{
    auto& group = object.AddComponent<engine::CanvasGroup>();
    // The lambda is run after this function has returned. The captured reference is to the
    // component, not to a local, and that component sits on the same object as the TweenAnimation
    // that holds the lambda.
    const auto fade = [&group, delay, duration] {
        return engine::CanvasTween::Fade(group, 1, duration).From(0.0f).SetDelay(delay).SetUnscaled();
    };
    object.AddComponent<game::TweenAnimation>({.create = fade, .playsOnEnable = true});
}

engine::TextStyle OutlinedStyle(float size, Color color)
{
    // Large text gets a thinner outline in proportion: 84, the size of a ribbon's title, takes
    // 0.085, while 80 itself and anything smaller take 0.11.
    return {.size = size,
            .color = color,
            .outlineColor = Palette::Ink,
            .outline = size > 80 ? 0.085f : 0.11f,
            .shadow = 0.06f,
            .weight = 0.025f,
            .lineSpacing = 1.1f};
}

engine::TextStyle BodyStyle(float size)
{
    return {.size = size, .color = Palette::Ink, .weight = 0.008f, .wraps = true};
}

Text& AddLabel(GameObject& parent, std::string name, const Place& place, std::string text, float size, Color color)
{
    return engine::AddText(parent, std::move(name), place, std::move(text), OutlinedStyle(size, color));
}

Text& AddTab(GameObject& parent, std::string name, const Place& place, std::string text, Color color)
{
    Image& rim = engine::AddRoundedBox(parent, std::move(name), place, Palette::Ink, FULLY_ROUND);
    engine::AddRoundedBox(rim.Host(), "Plate", Place::Fill(Insets::All(6)), color, FULLY_ROUND);
    const float height = rim.GetRectTransform().Size().y;
    return AddLabel(rim.Host(), "Label", Place::Fill({.left = 20, .right = 20}), std::move(text), height * 0.62f);
}

Text& AddRibbon(GameObject& parent, Vector2 anchor, Vector2 position, float width, std::string title, Tone tone)
{
    const Place place = Place::At(anchor, position, {width, RIBBON_HEIGHT});
    GameObject& ribbon = engine::AddImage(parent, "Ribbon", place, "Sprites/Ui/Ribbon" + engine::NameOf(tone)).Host();
    AddBand(ribbon);
    return AddLabel(ribbon, "Title", Place::Fill({100, 6, 100, 36}), std::move(title), 84);
}

IconLabel AddIconLabel(GameObject& parent, std::string name, const Place& place, std::string_view icon,
                       std::string text, Color color)
{
    engine::RectTransform& rect = engine::AddRect(parent, std::move(name), place);
    // Everything is measured from the height. At 100, the icon is a square of 100 with its middle
    // 50 from the left, the label starts at 105 and its text size is 68.
    const float height = rect.Size().y;
    return {
        rect.Host(), AddIcon(rect.Host(), icon, Place::At(Anchor::Left, {height / 2, 0}, Vector2(height))),
        AddLabel(rect.Host(), "Label", Place::Fill({.left = height * 1.05f}), std::move(text), height * 0.68f, color)};
}

KitButton AddChunkyButton(GameObject& parent, std::string name, const Place& place, Tone tone, std::string label,
                          std::string_view icon)
{
    engine::RectTransform& rect = engine::AddRect(parent, std::move(name), place);
    Image& face = engine::AddImage(rect.Host(), "Face", {}, ButtonSprite(tone)->Path());
    // Buttons lower than the sprite shrink its rim in step, while higher ones keep it at its own
    // size. At a height of 120 the scale is 0.75 and the rim is 6, 6, 6 and 18.75; at 200 the
    // scale stays 1.
    const float scale = std::min(rect.Size().y / BUTTON_HEIGHT, 1.0f);
    face.SetBorderScale(scale);
    const Insets rim{BUTTON_RIM.left * scale, BUTTON_RIM.top * scale, BUTTON_RIM.right * scale,
                     BUTTON_RIM.bottom * scale};
    engine::RectTransform& content = engine::AddRect(face.Host(), "Content", Place::Fill(rim));
    KitButton button{MakeButton(rect.Host(), face.Host()), face, content.Host()};

    // Sizes come from the content, not the whole button. At 160 high, the content is 160 - 8 - 25
    // = 127, the margin 25.4, the icon 101.6 and the text 63.5; beside an icon the label starts at
    // 1.5 * 25.4 + 101.6 = 139.7.
    const float height = content.Size().y;
    const float margin = height * 0.2f;
    const float iconSize = height * 0.8f;
    // The icon and label pointers stay null when their names are empty. Whether there is a label
    // has to be read here, before the string is moved from below.
    if (!icon.empty()) {
        const Place beside = Place::At(Anchor::Left, {margin + iconSize / 2, 0}, Vector2(iconSize));
        button.icon = &AddIcon(content.Host(), icon, label.empty() ? Place::Centered(Vector2(iconSize)) : beside);
    }
    if (!label.empty()) {
        const Insets margins{.left = icon.empty() ? margin : 1.5f * margin + iconSize, .right = 1.2f * margin};
        button.label = &AddLabel(content.Host(), "Label", Place::Fill(margins), std::move(label), height * 0.5f);
    }
    return button;
}

engine::Button& AddPlainButton(GameObject& parent, std::string name, const Place& place, std::string label, Color color)
{
    GameObject& object = engine::AddRect(parent, std::move(name), place).Host();
    // An ink outline around ink text would only thicken it, so that colour gets the body style,
    // which has no outline and wraps.
    const engine::TextStyle style = color == Palette::Ink ? BodyStyle(54) : OutlinedStyle(54, color);
    return MakeButton(object, engine::AddText(object, "Label", {}, std::move(label), style).Host());
}

RewardedButton AddRewardedButton(GameObject& parent, std::string name, const Place& place, std::string label)
{
    const KitButton button = AddChunkyButton(parent, std::move(name), place, Tone::Gold, std::move(label), "Video");
    // The spinner copies the place of the video icon, so that swapping one for the other does not
    // shift anything. The icon pointer is set because an icon name was passed above.
    GameObject& spinner = AddSpinner(button.content, button.icon->GetRectTransform().GetPlace());
    spinner.SetActive(false);
    AddAnimator(button.Host(), "RewardedButton");
    return {button, button.Host().AddComponent<game::UIRewardeButtonView>({
                        .rewardedButton = button.button,
                        .loadingState = spinner,
                        .videoIcon = button.icon->Host(),
                        .imagesToDeactivate = {{button.face, ButtonSprite(Tone::Gold), ButtonSprite(Tone::Muted)}},
                    })};
}

GameObject& AddSafeArea(GameObject& parent)
{
    // The helper makes later changes, from its first frame on; the first fit cannot wait for that.
    const engine::Rect safe = engine::Screen::SafeArea();
    const Vector2 screen = engine::Screen::Size();
    // Anchors are fractions of the screen, so the pixels cancel out: on a screen 2400 high with a
    // safe area from 120 to 2280, they are 0.05 and 0.95. This fits only a parent that fills the
    // screen.
    engine::RectTransform& area = engine::AddRect(parent, "SafeArea", {safe.Min() / screen, safe.Max() / screen});
    area.Host().AddComponent<engine::Canvas>();
    area.Host().AddComponent<game::CanvasHelper>({area});
    // The banner strip is cut from a child, not from the area itself, so it stays free when
    // CanvasHelper refits the area. Callers get this inner rectangle.
    return engine::AddRect(area.Host(), "AboveBanner", Place::Fill({.bottom = BANNER_HEIGHT})).Host();
}

ScreenParts<game::UIPanel> AddPanel(GameObject& parent, std::string name, game::UIPanelType type, float dim)
{
    ScreenParts<game::UIPanel> parts = AddScreen<game::UIPanel>(parent, std::move(name), dim);
    parts.wiring.panelType = type;
    // A panel's host gets a Canvas of its own, which the wiring points to; AddPopup adds none.
    parts.wiring.panelCanvas = parts.host.AddComponent<engine::Canvas>();
    return parts;
}

ScreenParts<game::UIPopup> AddPopup(GameObject& parent, std::string name, game::UIPopupType type, float dim)
{
    ScreenParts<game::UIPopup> parts = AddScreen<game::UIPopup>(parent, std::move(name), dim);
    parts.wiring.popupType = type;
    return parts;
}

} // namespace content
