#pragma once

#include "engine/canvas/EventSystem.h"
#include "engine/canvas/RectTransform.h"

namespace engine {

/// Lets a finger drag tall content up and down behind its rectangle, and lets it glide on after a fling.
class ScrollView final : public Component, public IDragHandler {
public:
    struct Wiring {
        Ref<RectTransform> content; ///< A child, with its anchors and its pivot at the top.
    };
    explicit ScrollView(Wiring wiring) : _wiring(wiring) {}

    RectTransform& Content() const { return *_wiring.content; }
    /// How far the content's top lies above the view's, in canvas units.
    float Offset() const { return Content().AnchoredPosition().y; }
    /// Stops at the content's ends.
    void SetOffset(float offset);

private:
    void OnDrag(const PointerEventData& eventData) override;
    void OnEndDrag(const PointerEventData& eventData) override;
    void OnUpdate() override;

    Wiring _wiring;
    float _lastMove = 0; ///< Canvas units a step, as is the glide.
    float _glide = 0;
};

} // namespace engine
