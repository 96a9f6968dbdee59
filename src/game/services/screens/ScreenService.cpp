/*
 * Keeps a register of the screens under the UI root by kind, and switches between them. Init fills
 * the register and has to run before anything can be shown. Panels replace one another through the
 * current panel, while popups are tracked separately and stay untouched by a panel switch.
 * Messages are only started, since they fade out by themselves.
 */
#include "game/services/screens/ScreenService.h"

#include "engine/core/Log.h"
#include "game/services/GameSceneReferences.h"
#include "game/services/screens/CanvasTextMessage.h"

namespace game {

using engine::Log;
using engine::NameOf;

namespace {

// Shared by the three registers; kindOf is the getter that supplies the key. Clearing first lets
// Init run again without keeping entries of an earlier run.
template<class Screen, class Kind>
void InitAndRegister(engine::GameObject& root, std::map<Kind, engine::Ref<Screen>>& screens,
                     Kind (Screen::*kindOf)() const)
{
    screens.clear();
    for (const engine::Ref<Screen>& screen : root.GetComponentsInChildren<Screen>()) {
        // Panels and popups have an Init, which hides their root; a screen type without one is
        // only registered.
        if constexpr (requires { screen->Init(); })
            screen->Init();
        // emplace leaves an existing key alone, so a second screen of the same kind is still
        // initialised but cannot be found by its kind.
        screens.emplace((*screen.*kindOf)(), screen);
    }
}

/// A kind that was never registered is passed over in silence; one whose screen was destroyed is an error.
template<class Screen, class Kind>
Screen* FindPanel(const std::map<Kind, engine::Ref<Screen>>& screens, Kind type)
{
    const auto found = screens.find(type);
    if (found == screens.end())
        return nullptr;
    if (!found->second)
        Log::Error("Cant find panel {}", NameOf(type));
    return found->second;
}

} // namespace

void ScreenService::Init()
{
    engine::GameObject& root = GameSceneReferences::UiRoot();
    InitAndRegister(root, _panels, &UIPanel::PanelType);
    InitAndRegister(root, _popups, &UIPopup::PopupType);
    InitAndRegister(root, _messages, &CanvasTextMessage::MessageType);
}

void ScreenService::Dispose()
{
    // A screen destroyed since Init leaves an empty reference in the map, hence the check.
    for (const auto& [type, panel] : _panels)
        if (panel)
            panel->Dispose();
}

void ScreenService::ShowPanelByType(UIPanelType type, PreviousPanel previous)
{
    Log::Info("[SCREEN] Screen of type {} is showed", NameOf(type));
    // Show is not repeated for the current panel, so its OnShow does not run again, even if the
    // panel has hidden itself meanwhile.
    if (_currentPanel && _currentPanel->PanelType() == type) {
        _currentPanel->UpdateView();
        return;
    }

    const bool isHiding = previous == PreviousPanel::Hide;
    // Has to be worked out before HideCurrentPanel, which clears both the current panel and its
    // visibility. A panel that was current but already hidden does not count as replaced.
    _replacedPanel = isHiding && _currentPanel && _currentPanel->IsVisible() ? _currentPanel : nullptr;
    if (isHiding)
        HideCurrentPanel();

    // After a Hide, a kind without a panel leaves no current panel at all. Without a Hide, the old
    // panel stays on the screen and merely stops being current once a new one is found.
    if (UIPanel* panel = FindPanel(_panels, type)) {
        // Set before Show, so that the panel's OnShow already finds itself current and can ask for
        // ReplacedPanel.
        _currentPanel = panel;
        panel->Show();
    }
}

void ScreenService::HideCurrentPanel()
{
    if (!_currentPanel)
        return;
    _prevPanel = _currentPanel;
    _currentPanel->Hide();
    _currentPanel = nullptr;
}

void ScreenService::ShowPopup(UIPopupType type, const engine::Action& /*onComplete*/)
{
    Log::Info("[SCREEN] Show popup: {}", NameOf(type));
    UIPopup* popup = GetPopup(type);
    if (!popup) {
        Log::Error("Cant find popup {}", NameOf(type));
    } else if (popup->IsVisible()) {
        Log::Info("Popup {} already showing", NameOf(type));
    } else {
        // Both fields are set before Show, for the same reason as with panels. Opening a popup
        // also forgets the previous one.
        _currentPopup = popup;
        _prevPopup = nullptr;
        popup->Show();
    }
}

void ScreenService::HidePopup(UIPopupType type)
{
    Log::Info("[SCREEN] Hide popup: {}", NameOf(type));
    UIPopup* popup = GetPopup(type);
    if (!popup) {
        Log::Error("Cant find popup {}", NameOf(type));
    } else if (!popup->IsVisible()) {
        Log::Info("Popup {} already hidden", NameOf(type));
    } else {
        // Updated before Hide, so code in OnHide already sees this popup as the previous one.
        _currentPopup = nullptr;
        _prevPopup = popup;
        popup->Hide();
    }
}

void ScreenService::HideCurrentPopup()
{
    // If the current popup has already hidden itself, HidePopup only logs that and the popup stays
    // current.
    if (_currentPopup)
        HidePopup(_currentPopup->PopupType());
    else
        _prevPopup = nullptr;
}

UIPopup* ScreenService::GetPopup(UIPopupType type) const
{
    const auto found = _popups.find(type);
    return found == _popups.end() ? nullptr : found->second.Get();
}

void ScreenService::ShowMessageByType(CanvasMessageType type)
{
    Log::Info("[SCREEN] Message of type {} is showed", NameOf(type));
    if (CanvasTextMessage* message = FindPanel(_messages, type))
        message->Show();
}

UIPanelType ScreenService::CurrentPanelType() const
{
    return _currentPanel ? _currentPanel->PanelType() : UIPanelType::UNKNOWN;
}

engine::GameObject* ScreenService::UIRoot() const
{
    return &GameSceneReferences::UiRoot();
}

} // namespace game
