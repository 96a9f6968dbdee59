/*
 * Connects four sliders to four floats of the movement config. Values are written straight into
 * the config object that ResourcesService hands out, so whatever reads that object next sees them.
 */
#include "game/arena/ui/SettingsCanvas.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Scene.h"
#include "game/common/Constants.h"
#include "game/config/CrusherCreatureMovementConfig.h"
#include "game/config/GameConfig.h"
#include "game/hub/ServicesHubBase.h"
#include "game/services/ResourcesService.h"

#include <fmt/format.h>

namespace game {

namespace {

CrusherCreatureMovementConfig& Config()
{
    return *Service<ResourcesService>().GetGameConfig().CrusherMovementConfig;
}

} // namespace

void SettingsCanvas::LoadLevel()
{
    engine::Scene::LoadAsync(Constants::Scenes::CRUSHER);
}

void SettingsCanvas::OnCreate()
{
    Bind(_wiring.playerSpeed, &CrusherCreatureMovementConfig::CrusherSpeedMultiplier);
    Bind(_wiring.playerRotateSpeed, &CrusherCreatureMovementConfig::CrusherRotateSpeed);
    Bind(_wiring.satelliteSpeed, &CrusherCreatureMovementConfig::SatelliteSpeedMultiplier);
    Bind(_wiring.satelliteRotateSpeed, &CrusherCreatureMovementConfig::SatelliteRotateSpeed);
}

// The pointer to member picks the float, so one method serves all four rows.
void SettingsCanvas::Bind(const Row& row, float CrusherCreatureMovementConfig::*setting)
{
    // The slider takes the config's value silently, since this is a reading of the setting and not
    // a change to it.
    row.slider->SetValueWithoutNotify(Config().*setting);
    row.readOut->SetText(fmt::format("{}", Config().*setting));
    // The handler outlives this call, so it holds copies of the row and the member pointer.
    row.slider->OnValueChanged.Subscribe(this, [row, setting](float value) {
        Config().*setting = value;
        row.readOut->SetText(fmt::format("{}", value));
    });
}

} // namespace game
