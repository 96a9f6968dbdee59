/*
 * Leads from a press of the button to the request to load the next level. The press freezes the
 * arena, brings up the load panel and shrinks the arena away; the end of that move wins the level
 * and closes the popup. Separately, the load panel's completion event unlocks the button and
 * raises the load request, after an interstitial if one can be shown.
 */
#include "game/arena/ui/CrusherUICompleteLevelPopup.h"

#include "engine/tween/Tween.h"
#include "game/arena/level/CrusherArena.h"
#include "game/arena/level/CrusherLevelController.h"
#include "game/arena/ui/CrusherUIStateListner.h"
#include "game/arena/ui/UILoadLevelPanel.h"
#include "game/common/Constants.h"
#include "game/common/Enums.h"
#include "game/hub/ServicesHubBase.h"
#include "game/services/AdsService.h"
#include "game/services/screens/ScreenService.h"
#include "game/ui/states/StateRequests.h"

namespace game {

using engine::GameObject;
using engine::Tween;
using engine::Vector3;

namespace {

/// Moves the root to the middle of its children, which stay where they are. In local terms, as its scale may be zero.
void Recentre(GameObject& root)
{
    Vector3 middle;
    // Sums to the average of the children's local positions. Children at x 2 and 6 give 4; they
    // become -2 and 2 while the root moves to where 4 was. Without children the loop adds nothing.
    for (const GameObject* child : root.Children())
        middle += child->LocalPosition() / static_cast<float>(root.ChildCount());
    root.SetPosition(root.TransformPoint(middle));
    for (GameObject* child : root.Children())
        child->SetLocalPosition(child->LocalPosition() - middle);
}

CrusherArena& FreezeArena()
{
    CrusherArena& arena = *CrusherLevelController::Current()->GetCrusherArena();
    arena.Freeze();
    // Scaling works about the root, so centring it first makes the arena shrink and grow around
    // its middle.
    Recentre(arena.Host());
    return arena;
}

} // namespace

void CrusherUICompleteLevelPopup::OnButton()
{
    // The first press takes the flag and later ones return here until OnArenaLoaded_Handler sets
    // it again.
    if (!std::exchange(_isClickable, false))
        return;
    // The resume panel would put the spent load panel back when it closes.
    CrusherUIStateListner::LockAppOpenInter = true;
    GameObject& arena = FreezeArena().Host();

    auto& screens = Service<ScreenService>();
    screens.ShowPanelByType(UIPanelType::LOAD_META_LEVEL, PreviousPanel::Hide);
    // Has to follow ShowPanelByType, because the subscription goes to whatever panel is current
    // now.
    if (auto* panel = dynamic_cast<UILoadLevelPanel*>(screens.CurrentPanel()))
        panel->OnComplete.Subscribe(this, &CrusherUICompleteLevelPopup::OnArenaLoaded_Handler);

    Tween::Scale(arena, 0.0f, LEVEL_CHANGE_DURATION);
    Tween::Move(arena, arena.Position() + _offset, LEVEL_CHANGE_DURATION).OnComplete(this, [this] { LoadNextArena(); });
}

void CrusherUICompleteLevelPopup::LoadNextArena() const
{
    const CrusherLevelController& level = *CrusherLevelController::Current();
    level.Win();
    level.HidePoint();
    Service<ScreenService>().HidePopup(UIPopupType::NEXT_LEVEL);

    CrusherArena& arena = FreezeArena();
    // Read before the tween is set up, since From starts the move at the offset and this is where
    // it must end.
    const Vector3 position = arena.Host().Position();
    Tween::Scale(arena.Host(), 1.0f, LEVEL_CHANGE_DURATION).From(engine::Vec::Zero);
    Tween::Move(arena.Host(), position, LEVEL_CHANGE_DURATION).From(position + _offset);
    arena.Activate();
}

void CrusherUICompleteLevelPopup::OnArenaLoaded_Handler()
{
    _isClickable = true;
    const std::string placement = Constants::Placements::Inter::META_COMPLETE_LEVEL;
    auto& ads = Service<AdsService>();
    // Both branches raise the same request: here from the ad's callback, otherwise at once.
    if (ads.IsCanShowInterstitial(placement))
        ads.ShowInterstitial(placement, WarningPanelType::SplashScreen,
                             engine::Bind(this, [] { StateRequests::OnLoadLevel.Raise(); }), PreviousPanel::Keep);
    else
        StateRequests::OnLoadLevel.Raise();
}

} // namespace game
