/*
 * Reads what the game shows at this moment and describes it, without changing it. DescribeGame
 * gathers the scene, screens, ad, controls, player and preferences into one record for commands
 * and conditions, and DescribeScreen puts a shorter selection into a line of text. Both draw on
 * the same helpers for panels, popups, the ad and the player. What is absent becomes null in the
 * record, so its members are the same in every scene.
 */
#include "playtest/GameView.h"

#include "engine/canvas/CanvasProbe.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "game/arena/creature/CrusherCreaturePlayer.h"
#include "game/arena/creature/CrusherCreaturePlayerController.h"
#include "game/creature/CreatureControllerCore.h"
#include "game/hub/ServicesHubBase.h"
#include "game/run/level/CreaturePlayer.h"
#include "game/run/level/CreaturePlayerController.h"
#include "game/services/screens/ScreenService.h"
#include "vendors/stand_ins/MediationStandIn.h"

namespace playtest {

using engine::Json;

namespace {

// Makes "no ad" a null in the record, where FullScreenAd gives an empty string.
Json TextOrNull(const std::string& text)
{
    return text.empty() ? Json() : Json(text);
}

Json FirstOrNull(const std::vector<std::string>& names)
{
    return names.empty() ? Json() : Json(names.front());
}

template<class Screen, class Kind>
std::vector<std::string> VisibleKinds(Kind (Screen::*kind)() const, Screen* (game::ScreenService::*current)() const)
{
    // There may be no screen service yet. The visible screens are then listed in the order they
    // are found.
    const auto* screens = game::TryService<game::ScreenService>();
    std::vector<std::string> names;
    // The service's current screen goes to the front, where FirstOrNull picks it up. If A, B and C
    // are visible and B is current, the list grows from A to B, A and then B, A, C.
    for (const Screen* screen : engine::Scene::FindComponents<Screen>())
        if (screen->IsVisible())
            names.insert(screens && (screens->*current)() == screen ? names.begin() : names.end(),
                         engine::NameOf((screen->*kind)()));
    return names;
}

// `controller` may be null. Level and nodes are then null, but the position is still given.
Json DescribeCreature(const engine::GameObject& object, game::CreatureControllerCore* controller)
{
    const engine::Vector3 position = object.Position();
    return Json::Object{{"level", controller ? Json(controller->Level().CurrentSnakeLevel()) : Json()},
                        {"nodes", controller ? Json(controller->Model().NodesCount()) : Json()},
                        {"x", position.x},
                        {"y", position.y},
                        {"z", position.z}};
}

Json DescribePlayer()
{
    // The running mode's creature is looked for first, then the arena's. With neither in the scene
    // the player is null.
    if (const auto* player = engine::Scene::FindComponent<game::CreaturePlayer>())
        return DescribeCreature(player->Host(), player->Body());
    if (const auto* player = engine::Scene::FindComponent<game::CrusherCreaturePlayer>())
        return DescribeCreature(player->Host(), player->CreatureController());
    return {};
}

Json DescribeButtons()
{
    Json::Array buttons;
    for (const engine::CanvasProbe::Control& control : engine::CanvasProbe::Controls()) {
        // Converts pixels to fractions of the screen, the measure in which ArenaBot presses. A
        // control at (270, 480) on a screen of 1080 by 1920 is given as (0.25, 0.25). Controls
        // that cannot be used stay in the list, with "enabled" false.
        const engine::Vector2 position = control.position / engine::Screen::Size();
        buttons.emplace_back(Json::Object{{"name", control.name},
                                          {"text", control.text},
                                          {"enabled", control.isInteractable && control.isReachable},
                                          {"x", position.x},
                                          {"y", position.y}});
    }
    return buttons;
}

} // namespace

std::vector<std::string> VisiblePanels()
{
    return VisibleKinds(&game::UIPanel::PanelType, &game::ScreenService::CurrentPanel);
}

std::vector<std::string> VisiblePopups()
{
    return VisibleKinds(&game::UIPopup::PopupType, &game::ScreenService::CurrentPopup);
}

// The condition `ad` compares these exact words, so they must change together. Every format other
// than rewarded counts as interstitial.
std::string FullScreenAd()
{
    const std::optional<vendors::AdFormat> format = vendors::ShowingFullScreenAd();
    return !format ? "" : format == vendors::AdFormat::Rewarded ? "rewarded" : "interstitial";
}

bool IsBannerShowing()
{
    return vendors::IsBannerShowing();
}

Json DescribeGame()
{
    const std::vector<std::string> texts = engine::CanvasProbe::VisibleTexts();
    // These names are the first parts of the paths that a `value` condition accepts, so renaming
    // one makes the scripts that use it fail.
    return Json::Object{{"scene", engine::Scene::Name()},        {"panel", FirstOrNull(VisiblePanels())},
                        {"popup", FirstOrNull(VisiblePopups())}, {"ad", TextOrNull(FullScreenAd())},
                        {"banner", IsBannerShowing()},           {"texts", Json::Array(texts.begin(), texts.end())},
                        {"buttons", DescribeButtons()},          {"player", DescribePlayer()},
                        {"prefs", engine::Preferences::All()},   {"time", engine::Time::UnscaledNow()},
                        {"time_scale", engine::Time::Scale()},   {"objects", engine::Scene::ObjectCount()}};
}

std::string DescribeScreen()
{
    // Unlike the record, this names only the buttons that can be used now. Texts are parted by
    // bars, since they may hold commas themselves.
    std::vector<std::string> buttons;
    for (const engine::CanvasProbe::Control& control : engine::CanvasProbe::Controls())
        if (control.isInteractable && control.isReachable)
            buttons.push_back(control.name);
    return fmt::format("scene {}, panels [{}], popups [{}], ad [{}], buttons [{}], texts [{}], player {}",
                       engine::Scene::Name(), fmt::join(VisiblePanels(), ", "), fmt::join(VisiblePopups(), ", "),
                       FullScreenAd(), fmt::join(buttons, ", "), fmt::join(engine::CanvasProbe::VisibleTexts(), " | "),
                       DescribePlayer().Dump());
}

} // namespace playtest
