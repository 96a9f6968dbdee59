#include "sdk/debug/DebugControls.h"

#include "device/DeviceInfo.h"
#include "engine/core/Time.h"
#include "engine/window/PictureClock.h"
#include "sdk/core/BuildKind.h"
#include "sdk/core/Halvoren.h"
#include "sdk/debug/HalvorenDebug.h"

#include <fmt/format.h>

namespace sdk {

using engine::Color;
using engine::Text;
using engine::Time;

namespace {

constexpr Color GREEN{0, 1, 0, 1};
constexpr Color RED{1, 0, 0, 1};

} // namespace

void HalvorenConsole::CleanConsole()
{
    HalvorenDebug::CleanLog();
    ShowLog();
}

void HalvorenConsole::OnEnable()
{
    _subscriptions.Add(HalvorenDebug::OnLogMessage.Subscribe(this, &HalvorenConsole::ShowLog));
    ShowLog();
}

void HalvorenConsole::OnDisable()
{
    _subscriptions.Clear();
}

void HalvorenConsole::ShowLog()
{
    _console->SetText(HalvorenDebug::Log());
}

void AvailabilityLabel::Initialize(std::function<bool()> checker, bool autoUpdate)
{
    _availabilityCheckerAction = std::move(checker);
    _isAutoUpdatingEnabled = autoUpdate;
    Check();
}

void AvailabilityLabel::OnUpdate()
{
    if (_isAutoUpdatingEnabled)
        Check();
}

void AvailabilityLabel::Check()
{
    const auto show = [this](std::string_view text, Color color) {
        _wiring.availabilityText->SetText(text);
        _wiring.availabilityImage->SetColor(color);
    };
    if (!_availabilityCheckerAction)
        show("unknown", Color::White);
    else if (_availabilityCheckerAction())
        show("available", GREEN);
    else
        show("not available", RED);
}

void ToggleButton::OnCreate()
{
    Paint();
    Host().RequireComponent<engine::Button>().OnClick.Subscribe(this, [this] { SetOn(!_isOn); });
}

void ToggleButton::SetOn(bool isOn)
{
    if (std::exchange(_isOn, isOn) == isOn)
        return;
    Paint();
    OnIsEnabledChanged.Raise(isOn);
}

void ToggleButton::Paint()
{
    Host().RequireComponent<engine::Image>().SetColor(_isOn ? GREEN : RED);
}

void ButtonsComponent::OnClick(std::size_t index)
{
    for (std::size_t i = 0; i < _wiring.tabs.size(); ++i)
        _wiring.tabs[i].face->SetSprite(i == index ? _wiring.selected : _wiring.normal);
}

void ButtonsComponent::OnEnable()
{
    for (std::size_t i = 0; i < _wiring.tabs.size(); ++i)
        _subscriptions.Add(_wiring.tabs[i].button->OnClick.Subscribe(this, [this, i] { OnClick(i); }));
}

void ButtonsComponent::OnDisable()
{
    _subscriptions.Clear();
}

void FrameRateCounter::OnUpdate()
{
    constexpr double REFRESH_SECONDS = 1;
    // Keeps a step of exactly 1/60 s from reading as 59.
    constexpr float ROUNDING_SLACK = 1e-3f;
    if (Time::UnscaledNow() <= _timer)
        return;
    const int rate = static_cast<int>(1 / engine::PictureClock::FrameSeconds() + ROUNDING_SLACK);
    Host().RequireComponent<Text>().SetText(std::to_string(rate));
    _timer = Time::UnscaledNow() + REFRESH_SECONDS;
}

void GridLayoutComponent::OnStart()
{
    constexpr float CELL_HEIGHT = 150;
    Host().RequireComponent<engine::GridLayout>().SetCellSize(
        {engine::RectTransform::Of(Host()).Size().x, CELL_HEIGHT});
}

void AppVersionComponent::OnEnable()
{
    Host().RequireComponent<Text>().SetText("Version\n" + device::DeviceInfo::Current().applicationVersion);
}

void SdkVersionComponent::OnEnable()
{
    Host().RequireComponent<Text>().SetText(fmt::format("Halvoren SDK\n{}", Halvoren::SDK_VERSION));
}

void EngineVersionComponent::OnEnable()
{
    Host().RequireComponent<Text>().SetText("Marovane engine\n" + device::DeviceInfo::Current().engineVersion);
}

void DevelopmentBuild::OnCreate()
{
    if (!IsDevelopmentBuild())
        Host().Destroy();
}

} // namespace sdk
