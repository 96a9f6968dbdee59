#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace engine {
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace game {

/// A progress bar in the selected creature's colours, whose width glides after its value. At 1 the bar is as wide as
/// this object, less the offset.
class UIProgressWidth : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::RectTransform> bar;
        engine::Ref<engine::Image> progressBarPointImage;
        engine::Ref<engine::Image> completedProgressBarImage;
        float widthOffset = 0;
        engine::Ref<engine::Text> percentsText; ///< Optional.
    };
    explicit UIProgressWidth(Wiring wiring) : _wiring(wiring) {}

    /// Jumps to `startValue`, in 0..1.
    void Init(float startValue);
    void SetValue(float target) { _targetValue = target; }

protected:
    /// Whose colours the bar wears.
    virtual std::string StyleKey() const;

private:
    void OnUpdate() override;
    float WidthOfValue() const;
    void SetBarWidth(float width);
    void WritePercents();

    Wiring _wiring;
    std::optional<float> _maxWidth; ///< Measured by the first Init.
    float _value = 0;
    float _targetValue = 0;
};

} // namespace game
