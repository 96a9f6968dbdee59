#pragma once

#include "engine/canvas/EventSystem.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Event.h"

namespace engine {

/// Base of the controls. One that is not interactable still stops presses, but does nothing.
class Selectable : public Component, public IPointerClickHandler {
public:
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }
    /// Enabled and interactable, as is every canvas group above it.
    bool AcceptsInput() const;
    void Select() { EventSystem::SetSelected(&Host()); }

protected:
    void OnAttach() override { RectTransform::Of(Host()); }
    /// A tap, while input is accepted.
    virtual void OnTap(const PointerEventData& eventData) = 0;

private:
    void OnPointerClick(const PointerEventData& eventData) final;

    bool _isInteractable = true;
};

/// Raises OnClick when its rectangle is tapped.
class Button final : public Selectable {
public:
    Event<> OnClick;

private:
    void OnTap(const PointerEventData&) override { OnClick.Raise(); }
};

/// A switch that each tap flips.
class Toggle final : public Selectable {
public:
    struct Wiring {
        Ref<GameObject> checkmark; ///< Active while it is on; optional.
        bool isOn = false;
    };
    Toggle() = default;
    explicit Toggle(Wiring wiring) : _wiring(wiring), _isOn(wiring.isOn) {}

    Event<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    /// Raises OnValueChanged when the value differs.
    void SetOn(bool isOn);
    void SetOnWithoutNotify(bool isOn);

private:
    void OnAttach() override;
    void OnTap(const PointerEventData&) override { SetOn(!_isOn); }

    Wiring _wiring;
    bool _isOn = false;
};

/// A value that follows the finger across its rectangle.
class Slider final : public Selectable, public IPointerDownHandler, public IDragHandler {
public:
    struct Wiring {
        Ref<RectTransform> fill;   ///< Its right anchor follows the value; optional.
        Ref<RectTransform> handle; ///< Both its anchors' x follow the value; optional.
        float minValue = 0;
        float maxValue = 1;
    };
    explicit Slider(Wiring wiring) : _wiring(wiring), _value(wiring.minValue) {}

    Event<float> OnValueChanged;

    float Value() const { return _value; }
    /// Clamps the value, and raises OnValueChanged when it differs.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

private:
    void OnAttach() override;
    void OnTap(const PointerEventData&) override {}
    void OnPointerDown(const PointerEventData& eventData) override { OnDrag(eventData); }
    void OnDrag(const PointerEventData& eventData) override;

    Wiring _wiring;
    float _value;
};

} // namespace engine
