#pragma once

// The small controls and displays of the debug screen.

#include "engine/canvas/CanvasBuilder.h"
#include "engine/core/Event.h"

namespace sdk {

/// Shows the collected log.
class HalvorenConsole final : public engine::Component {
public:
    explicit HalvorenConsole(engine::Text& console) : _console(console) {}
    void CleanConsole();

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowLog();

    engine::Ref<engine::Text> _console;
    engine::Subscriptions _subscriptions;
};

/// Says whether something is available: in green, in red, or in white when there is no one to ask.
class AvailabilityLabel final : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::Image> availabilityImage;
        engine::Ref<engine::Text> availabilityText;
    };
    explicit AvailabilityLabel(Wiring wiring) : _wiring(wiring) {}

    void Initialize(std::function<bool()> checker, bool autoUpdate);
    /// Whether it asks again in every step.
    void SetAutoUpdatingEnabled(bool isEnabled) { _isAutoUpdatingEnabled = isEnabled; }

private:
    void OnUpdate() override;
    void Check();

    Wiring _wiring;
    std::function<bool()> _availabilityCheckerAction;
    bool _isAutoUpdatingEnabled = true;
};

/// Makes the button of its object a switch, painted green or red.
class ToggleButton final : public engine::Component {
public:
    engine::Event<bool> OnIsEnabledChanged;

    bool IsOn() const { return _isOn; }
    void SetOn(bool isOn);

private:
    void OnCreate() override;
    void Paint();

    bool _isOn = false;
};

/// A strip of tabs, in which the one last clicked wears the selected sprite.
class ButtonsComponent final : public engine::Component {
public:
    struct Tab {
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Image> face;
    };
    struct Wiring {
        std::vector<Tab> tabs;
        engine::SpritePtr normal;
        engine::SpritePtr selected;
    };
    explicit ButtonsComponent(Wiring wiring) : _wiring(std::move(wiring)) {}

    void OnClick(std::size_t index);

private:
    void OnEnable() override;
    void OnDisable() override;

    Wiring _wiring;
    engine::Subscriptions _subscriptions;
};

/// Writes the frame rate into the text of its object, once a second.
class FrameRateCounter final : public engine::Component {
    void OnUpdate() override;

    double _timer = 0;
};

/// Makes the cells of its object's grid as wide as the object.
class GridLayoutComponent final : public engine::Component {
    void OnStart() override;
};

// Each writes a version into the text of its object.
class AppVersionComponent final : public engine::Component {
    void OnEnable() override;
};
class SdkVersionComponent final : public engine::Component {
    void OnEnable() override;
};
class EngineVersionComponent final : public engine::Component {
    void OnEnable() override;
};

/// Marks an object that only a development build keeps: any other destroys it before it is ever drawn.
class DevelopmentBuild final : public engine::Component {
    void OnCreate() override;
};

/// Selects the button of its object, in its first step.
class SelectButton final : public engine::Component {
    void OnStart() override { Host().RequireComponent<engine::Button>().Select(); }
};

} // namespace sdk
