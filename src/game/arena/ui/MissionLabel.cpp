/*
 * Ties a mission to its label. Construct must come first, because Initialize dereferences the
 * stored mission; Dispose ends the subscription and the mission's own, after which Initialize may
 * run again.
 */
#include "game/arena/ui/MissionLabel.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/arena/ui/Missions.h"
#include "game/common/CustomDebug.h"
#include "game/ui/widgets/SwapStateButton.h"

namespace game {

void MissionLabel::Construct(EatAllEnemiesMission& mission, MissionLabelDataBase data)
{
    _mission = mission;
    _data = std::move(data);
}

void MissionLabel::Initialize()
{
    // The exchange sets the flag and returns its old value, so a repeated call cannot subscribe
    // twice.
    if (std::exchange(_isInitialized, true))
        return;
    _wiring.missionIcon->SetSprite(_data.Icon);
    _wiring.missionDescription->SetText(_data.ObjectiveText);
    // The event reports only later changes, so the starting progress is drawn directly.
    ShowProgress(_mission->GetProgressText());
    _mission->Initialize();
    _subscriptions.Add(_mission->OnProgressChanged.Subscribe(this, &MissionLabel::ShowProgress));
    CustomDebug::Log("[MISSION] Mission initialized");
}

void MissionLabel::Dispose()
{
    CustomDebug::Log("[MISSION] Mission disposed");
    _isInitialized = false;
    _subscriptions.Clear();
    // Dispose may come before Construct, when there is no mission yet.
    if (_mission)
        _mission->Dispose();
}

void MissionLabel::ShowProgress(const std::string& text) const
{
    _wiring.states->SetState(!_mission->IsCompleted());
    _wiring.missionProgress->SetText(text);
}

} // namespace game
