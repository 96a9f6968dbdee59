/*
 * Assembles prize screens and dialogs by adding children and components to an object the caller
 * passes in, often returning a reference for further wiring. Creation order matters, since later
 * siblings are drawn over earlier ones: the `Showcase` constructor lays down the light, effects
 * and ribbon, and the prize, caption and decline button go on top afterwards. All of these are
 * placed from the middle of the same safe area, so their offsets have to be kept clear of one
 * another.
 */
#include "content/ui/Showcase.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/PreviewStage.h"
#include "game/ui/shop/CreaturePreview.h"
#include "game/ui/widgets/ParticleSystemMeshGenerator.h"

namespace content {

using engine::AddRect;
using engine::Anchor;
using engine::GameObject;
using engine::Place;
using engine::Vector2;

engine::ParticleSystem& MakeUiEffect(GameObject& object, std::string_view effect)
{
    engine::RectTransform::Of(object);
    auto& particles = object.AddComponent<engine::ParticleSystem>(fmt::format("Effects/Ui/{}", effect));
    object.AddComponent<game::ParticleSystemMeshGenerator>();
    return particles;
}

engine::ParticleSystem& AddUiEffect(GameObject& parent, std::string_view effect, Vector2 position)
{
    // The rect has zero size and only marks the point where the effect sits.
    return MakeUiEffect(AddRect(parent, std::string(effect), Place::Centered({}, position)).Host(), effect);
}

engine::PreviewStage& AddCreatureStage(GameObject& uiRoot)
{
    GameObject& stage = uiRoot.CreateChild("CreaturePreview");
    GameObject& turntable = stage.CreateChild("CreatureRoot");
    // Turns only the child, so the stage object that carries the preview keeps its own axes.
    turntable.SetLocalEulerAngles({0, 186, 0});
    stage.AddComponent<game::CreatureUIPreviewController>({.creatureRoot = turntable});
    return stage.AddComponent<engine::PreviewStage>({.target = {-0.12f, 0.74f, 0}, .viewHeight = 2.8f, .pitch = 24});
}

void AddCreaturePicture(GameObject& parent, const Place& place, engine::PreviewStage& stage)
{
    AddRect(parent, "CreaturePicture", place).Host().AddComponent<engine::PreviewImage>(stage);
}

Showcase::Showcase(GameObject& area, std::string title, Tone tone) : safeArea(area)
{
    AddRays(safeArea, Place::Centered({1300, 1300}, PRIZE_POSITION));
    AddGlow(safeArea, Place::Centered({900, 900}, PRIZE_POSITION), Palette::Cream);
    AddUiEffect(safeArea, "Sparkles", PRIZE_POSITION).Host().SetLocalScale(1.7f);
    AddUiEffect(safeArea, "Confetti", PRIZE_POSITION);
    // The motion goes on the parent of the object that `AddRibbon` returns, so that the whole
    // ribbon pops, not just that inner part.
    AddMotion(*AddRibbon(safeArea, Anchor::Center, {0, 590}, 900, std::move(title), tone).Host().Parent(),
              UiMotion::Pop);
}

engine::Image& Showcase::AddPrizeIcon() const
{
    GameObject& prize = AddRect(safeArea, "Prize", Place::Centered({560, 560}, PRIZE_POSITION)).Host();
    // Pop and wiggle sit on two nested objects, so that the two motions do not drive the same
    // transform.
    AddMotion(prize, UiMotion::Pop);
    engine::Image& icon = AddIcon(prize, "", {});
    AddMotion(icon.Host(), UiMotion::Wiggle);
    return icon;
}

void Showcase::AddCaption(std::string text) const
{
    AddLabel(safeArea, "Caption", Place::Centered({940, 80}, {0, -300}), std::move(text), 60);
}

Place Showcase::AcceptPlace()
{
    // Spans -405 to -595 (190 high around -500), between the caption, which ends at -340, and the
    // decline button, which starts at -635.
    return Place::Centered({640, 190}, {0, -500});
}

engine::Button& Showcase::AddDeclineButton(std::string name, std::string label) const
{
    engine::Button& button =
        AddPlainButton(safeArea, std::move(name), Place::Centered({500, 110}, {0, -690}), std::move(label));
    AddMotion(button.Host(), UiMotion::Pop);
    return button;
}

Dialog AddDialog(GameObject& uiRoot, std::string name, game::UIPopupType type, float dim)
{
    const ScreenParts<game::UIPopup> popup = AddPopup(uiRoot, std::move(name), type);
    engine::Image& background = AddDim(popup.host, dim);
    // Created after the popup's own parts, so it has to move to the front of the sibling list to
    // be drawn behind them.
    background.Host().SetAsFirstSibling();
    background.Host().SetActive(false);
    return {popup, {background, dim}};
}

GameObject& AddTitledCard(GameObject& parent, Vector2 size, std::string title, Tone tone)
{
    GameObject& card = AddCard(parent, "Card", Place::Centered(size)).Host();
    // Leaves 80 units free on each side: a card 900 wide gets a ribbon of 740.
    AddRibbon(card, Anchor::Top, {0, -10}, size.x - 160, std::move(title), tone);
    return card;
}

engine::Button& AddCloseButton(GameObject& card, std::string name)
{
    const Place corner = Place::At(Anchor::TopRight, {-14, -22}, {116, 122});
    return AddChunkyButton(card, std::move(name), corner, Tone::Red, {}, "Close").button;
}

} // namespace content
