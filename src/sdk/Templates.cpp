/*
 * Registers the SDK's object templates by name, each with a builder that fills in the root object
 * it is given. One of the builders instantiates another of these templates.
 */
#include "sdk/Templates.h"

#include "sdk/analytics/game_analytics/GameAnalyticsService.h"
#include "sdk/core/Halvoren.h"
#include "sdk/debug/DebugControls.h"
#include "sdk/debug/DebugScreens.h"
#include "sdk/privacy/PrivacyWindow.h"
#include "sdk/settings/Settings.h"
#include "vendors/GameAnalytics.h"

namespace sdk {

using engine::GameObject;
using engine::Template;

void RegisterTemplates()
{
    Template::Register(Halvoren::TEMPLATE, [](GameObject& root) {
        root.AddComponent<Halvoren>();
        // The widget's template is registered further down, so this builder must not run before
        // that has happened.
        Template(DEBUG_WIDGET_TEMPLATE).Instantiate(&root).AddComponent<DevelopmentBuild>();
    });
    Template::Register(DEBUG_WIDGET_TEMPLATE, BuildDebugWidget);
    Template::Register(DEBUG_PANEL_TEMPLATE, BuildDebugPanel);
    Template::Register("Halvoren/PrivacyWindow", BuildPrivacyWindow);
    Template::Register(GameAnalyticsService::TEMPLATE, [](GameObject& root) {
        // Read inside the builder, so RegisterTemplates itself does not ask for the settings.
        const GameAnalyticsSettings& settings = Halvoren::GetSettings().GameAnalyticsSettings;
        root.AddComponent<vendors::GameAnalyticsObject>({settings.AndroidGameKey, settings.AndroidSecretKey});
    });
}

} // namespace sdk
