/*
 * Gates taps and drags by whether the control accepts input, and keeps a toggle's checkmark and a
 * slider's anchors in step with their values. The notifying setters call the silent ones first, so
 * listeners find the new value and visuals in place. OnAttach runs the silent setter once, to
 * bring the visuals in line with the starting value.
 */
#include "engine/canvas/Button.h"

#include "engine/canvas/CanvasElement.h"

namespace engine {

bool Selectable::AcceptsInput() const
{
    // The walk starts at the control's own object, so a group beside the control counts too.
    for (const GameObject* object = &Host(); object; object = object->Parent())
        if (const auto* group = object->GetComponent<CanvasGroup>();
            group && group->IsEnabled() && !group->IsInteractable())
            return false;
    return _isInteractable && IsActiveAndEnabled();
}

void Selectable::OnPointerClick(const PointerEventData& eventData)
{
    if (AcceptsInput())
        OnTap(eventData);
}

void Toggle::SetOn(bool isOn)
{
    if (isOn == _isOn)
        return;
    SetOnWithoutNotify(isOn);
    OnValueChanged.Raise(isOn);
}

void Toggle::SetOnWithoutNotify(bool isOn)
{
    _isOn = isOn;
    if (_wiring.checkmark)
        _wiring.checkmark->SetActive(isOn);
}

void Toggle::OnAttach()
{
    Selectable::OnAttach();
    SetOnWithoutNotify(_isOn);
}

void Slider::SetValue(float value)
{
    const float before = _value;
    SetValueWithoutNotify(value);
    // Compared after clamping: at value 1 in a range of 0 to 1, setting 5 raises nothing.
    if (_value != before)
        OnValueChanged.Raise(_value);
}

void Slider::SetValueWithoutNotify(float value)
{
    _value = Clamp(value, _wiring.minValue, _wiring.maxValue);
    const float fraction = InverseLerp(_wiring.minValue, _wiring.maxValue, _value);
    if (RectTransform* fill = _wiring.fill)
        fill->SetAnchors(fill->AnchorMin(), {fraction, fill->AnchorMax().y});
    if (RectTransform* handle = _wiring.handle)
        handle->SetAnchors({fraction, handle->AnchorMin().y}, {fraction, handle->AnchorMax().y});
}

void Slider::OnAttach()
{
    Selectable::OnAttach();
    SetValueWithoutNotify(_value);
}

void Slider::OnDrag(const PointerEventData& eventData)
{
    if (!AcceptsInput())
        return;
    const RectTransform& rect = RectTransform::Of(Host());
    // The finger's place across the width: in a rectangle from -100 to 100, x = 50 gives 0.75.
    const float fraction =
        InverseLerp(rect.GetRect().x, rect.GetRect().Max().x, rect.ScreenToLocal(eventData.position).x);
    SetValue(Lerp(_wiring.minValue, _wiring.maxValue, fraction));
}

} // namespace engine
