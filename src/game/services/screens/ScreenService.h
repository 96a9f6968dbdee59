#pragma once

#include "game/common/Enums.h"
#include "game/hub/IService.h"
#include "game/services/screens/UIPanel.h"
#include "game/services/screens/UIPopup.h"

#include <map>

namespace game {

class CanvasTextMessage;
class GameObjectsService;
enum class CanvasMessageType;

/// Finds the panels, popups and messages under the scene's UI root, and shows and hides them by kind. It tracks one
/// current panel and one current popup, and owns none of them.
class ScreenService final : public engine::Object, public IService {
public:
    /// The screens are part of the scene, so the game-objects service only has to exist first.
    explicit ScreenService(GameObjectsService& /*gameObjects*/) {}

    /// Registers and hides what is active now. Of two screens of one kind the first wins.
    void Init() override;
    void Dispose() override;

    /// Only refreshes a panel that is current already. A kind without a panel is not an error.
    void ShowPanelByType(UIPanelType type, PreviousPanel previous);
    void HideCurrentPanel();

    /// `onComplete` is never called.
    void ShowPopup(UIPopupType type, const engine::Action& onComplete = {});
    void HidePopup(UIPopupType type);
    void HideCurrentPopup();
    UIPopup* GetPopup(UIPopupType type) const;

    void ShowMessageByType(CanvasMessageType type);

    UIPanelType CurrentPanelType() const;
    /// A panel or popup that hides itself stays current.
    UIPanel* CurrentPanel() const { return _currentPanel; }
    UIPopup* CurrentPopup() const { return _currentPopup; }
    /// The last one hidden through this service, however long ago.
    UIPanel* PrevPanel() const { return _prevPanel; }
    UIPopup* PrevPopup() const { return _prevPopup; }
    /// The visible panel that the current one took the place of, if there was one.
    UIPanel* ReplacedPanel() const { return _replacedPanel; }
    engine::GameObject* UIRoot() const;

private:
    std::map<UIPanelType, engine::Ref<UIPanel>> _panels;
    std::map<UIPopupType, engine::Ref<UIPopup>> _popups;
    std::map<CanvasMessageType, engine::Ref<CanvasTextMessage>> _messages;
    engine::Ref<UIPanel> _currentPanel;
    engine::Ref<UIPanel> _prevPanel;
    engine::Ref<UIPanel> _replacedPanel;
    engine::Ref<UIPopup> _currentPopup;
    engine::Ref<UIPopup> _prevPopup;
};

} // namespace game
