/*
 * Keeps the list of enabled canvases, fits the screen roots to the screen and caches what each
 * root shows. UpdateAll fits before it rebuilds layouts, so that those work from the new size.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/CanvasContent.h"
#include "engine/canvas/Layout.h"

namespace engine {

namespace {

std::vector<Ref<Canvas>> enabledCanvases;

} // namespace

Canvas::Canvas(CanvasSpace space) : _space(space) {}

Canvas::~Canvas() = default;

// A nested canvas without an order of its own asks the one above, and so on up to the root, which
// falls back to 0.
int Canvas::SortingOrder() const
{
    if (_sortingOrder || IsRoot())
        return _sortingOrder.value_or(0);
    return Host().Parent()->GetComponentInParent<Canvas>()->SortingOrder();
}

Event<>& Canvas::OnWillRender()
{
    static Event<> event;
    return event;
}

void Canvas::UpdateAll()
{
    for (const Ref<Canvas>& canvas : enabledCanvases)
        canvas->FitToScreen();
    LayoutGroup::RebuildChanged();
}

void Canvas::CollectRoots(CanvasSpace space, std::vector<Canvas*>& roots)
{
    roots.clear();
    for (const Ref<Canvas>& canvas : enabledCanvases)
        if (canvas->_space == space && canvas->IsRoot())
            roots.push_back(canvas);
}

const CanvasContent& Canvas::Content()
{
    if (!_content)
        _content = std::make_unique<CanvasContent>();
    // The flag is cleared before Rebuild runs, so a change marked during it leads to another
    // rebuild at the next call.
    if (std::exchange(_isDirty, false))
        _content->Rebuild(*this);
    return *_content;
}

void Canvas::OnAttach()
{
    CanvasElement::OnAttach();
    // Drops the root that the elements below hold, as this canvas may now stand in between.
    for (const Ref<CanvasElement>& element : Host().GetComponentsInChildren<CanvasElement>(Search::IncludeInactive))
        element->_root = nullptr;
    FitToScreen();
}

void Canvas::OnEnable()
{
    CanvasElement::OnEnable();
    enabledCanvases.emplace_back(this);
    FitToScreen();
}

void Canvas::OnDisable()
{
    CanvasElement::OnDisable();
    std::erase_if(enabledCanvases, [this](const Ref<Canvas>& canvas) { return canvas.Get() == this; });
}

void Canvas::FitToScreen()
{
    if (_space != CanvasSpace::Screen || !IsRoot())
        return;
    const auto* scaler = GetComponent<CanvasScaler>();
    _scaleFactor = scaler ? scaler->ScaleFactor() : 1;
    // The object's scale multiplies back what the size is divided by: 540 pixels at a factor of
    // 0.5 make 1080 units.
    GetRectTransform().SetPlace(Place::At(Anchor::Center, Screen::Size() / 2.0f, Screen::Size() / _scaleFactor));
    if (Host().LocalScale() != Vector3(_scaleFactor))
        Host().SetLocalScale(_scaleFactor);
}

void CanvasScaler::SetConstantPixelSize(float scaleFactor)
{
    // The floor keeps FitToScreen from dividing by zero.
    _constantFactor = std::max(scaleFactor, 0.01f);
    Refit();
}

float CanvasScaler::ScaleFactor() const
{
    // The smaller ratio wins, so the whole reference size fits: 1536 by 960 pixels give min(1.42,
    // 0.5) = 0.5.
    const Vector2 factors = Screen::Size() / REFERENCE_SIZE;
    return _constantFactor.value_or(std::min(factors.x, factors.y));
}

void CanvasScaler::Refit()
{
    if (auto* canvas = GetComponent<Canvas>())
        canvas->FitToScreen();
}

} // namespace engine
