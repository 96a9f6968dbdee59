/*
 * Reports what can be read and tapped on the screen canvases, working from the layout and not from
 * a picture. Each query gathers a fresh `CanvasTree`, so its answer describes the scene at the
 * moment of the call. `Tap` goes through `FindTappable`, which filters the list from `Controls`,
 * and then hands the position found there to `Input`.
 */
#include "engine/canvas/CanvasProbe.h"

#include "engine/canvas/CanvasTree.h"
#include "engine/canvas/Text.h"
#include "engine/input/Input.h"

namespace engine {

namespace {

constexpr float MIN_ALPHA = 0.01f;
/// Where a press is tried on a control, as fractions of its visible part.
constexpr Vector2 TRIAL_POINTS[] = {{0.5f, 0.5f}, {0.5f, 0.3f}, {0.5f, 0.7f}, {0.25f, 0.5f}, {0.75f, 0.5f}};

bool HasSize(Rect area)
{
    return area.width > 0 && area.height > 0;
}

/// The node's text, when it can be seen.
const Text* VisibleText(const CanvasTree& tree, const CanvasTree::Node& node)
{
    const auto* text = dynamic_cast<const Text*>(node.graphic);
    // The node's alpha holds just the groups above, so the text's own is multiplied in: a group at
    // 0.1 and a text at 0.05 give 0.005, which counts as unseen.
    const bool isVisible =
        text && !text->GetText().empty() && node.alpha * text->Alpha() > MIN_ALPHA && HasSize(tree.VisibleArea(node));
    return isVisible ? text : nullptr;
}

std::string FirstTextOn(const CanvasTree& tree, const GameObject& object)
{
    // Nodes run from back to front, so the first match is the rearmost visible text on or below
    // the object.
    for (const CanvasTree::Node& node : tree.Nodes())
        if (node.graphic && node.rect->Host().IsChildOf(object))
            if (const Text* text = VisibleText(tree, node))
                return text->PlainText();
    return {};
}

} // namespace

std::vector<std::string> CanvasProbe::VisibleTexts()
{
    const CanvasTree tree = CanvasTree::OfScreen();
    std::vector<std::string> texts;
    for (const CanvasTree::Node& node : tree.Nodes())
        if (const Text* text = VisibleText(tree, node))
            texts.push_back(text->PlainText());
    return texts;
}

std::vector<CanvasProbe::Control> CanvasProbe::Controls()
{
    const CanvasTree tree = CanvasTree::OfScreen();
    std::vector<Control> controls;
    for (const CanvasTree::Node& node : tree.Nodes()) {
        GameObject& object = node.rect->Host();
        auto* selectable = object.GetComponent<Selectable>();
        const Rect area = selectable ? tree.VisibleArea(node) : Rect();
        if (!HasSize(area) || node.alpha <= MIN_ALPHA)
            continue;
        // Starts at the centre and unreachable; the trial points below replace both if one of them
        // gets through.
        Control& control = controls.emplace_back(
            Control{selectable, object.Name(), FirstTextOn(tree, object), area.Center(), selectable->AcceptsInput()});
        for (const Vector2& fraction : TRIAL_POINTS) {
            // For an area from (100, 200) of size (80, 40), the fractions (0.25, 0.5) give (120,
            // 220).
            const Vector2 point = area.Min() + area.Size() * fraction;
            const GameObject* hit = tree.Raycast(point);
            // The press may land on a child such as a label, so what counts is the control that
            // the hit object belongs to. Something else in front yields another control or none,
            // and the next point is tried.
            if (hit && hit->GetComponentInParent<Selectable>() == selectable) {
                control.position = point;
                control.isReachable = true;
                break;
            }
        }
    }
    return controls;
}

std::optional<CanvasProbe::Control> CanvasProbe::FindTappable(std::string_view nameOrText)
{
    const std::vector<Control> controls = Controls();
    // Searches from the end, as the list runs from back to front and the frontmost match is
    // wanted.
    const auto found = std::find_if(controls.rbegin(), controls.rend(), [&](const Control& control) {
        return control.isInteractable && control.isReachable &&
               (control.name == nameOrText || control.text == nameOrText);
    });
    return found == controls.rend() ? std::nullopt : std::optional(*found);
}

bool CanvasProbe::Tap(std::string_view nameOrText)
{
    const std::optional<Control> control = FindTappable(nameOrText);
    if (control) {
        Input::Press(control->position);
        Input::Release();
    }
    return control.has_value();
}

} // namespace engine
