#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "game/common/Constants.h"
#include "game/ui/panels/AppOpenInterstitialPanel.h"
#include "playtest/Bots.h"
#include "playtest/GameView.h"

#include <array>

namespace playtest {

namespace {

/// The answers of a player who wants to get on and watches no ad for a reward, by object name.
constexpr std::array ANSWERS{"AdClose",  "WebViewClose", "PrivacyAccept", "ConsentAccept", "CloseThanks", "Close",
                             "SkipGift", "NoThanks",     "RewardSlot1",   "Restart",       "NextArena"};

constexpr double TIME_LIMIT = 180;    ///< Seconds; enough for a whole finish with its ads.
constexpr double REST_SECONDS = 1;    ///< Longer than the menu waits before it opens a popup by itself.
constexpr double LOOK_INTERVAL = 0.1; ///< Seconds.

bool IsAtRest()
{
    const std::vector<std::string> panels = VisiblePanels();
    if (panels.empty() || !FullScreenAd().empty() || game::AppOpenInterstitialPanel::IsActive)
        return false;
    // The arena's upgrades have no way out but walking away.
    const std::vector<std::string> popups = VisiblePopups();
    if (std::ranges::any_of(popups, [](const std::string& popup) { return popup != "CRUSHER_UPGRADES"; }))
        return false;
    const bool isArena = engine::Scene::Name() == game::Constants::Scenes::CRUSHER;
    return panels.front() == "MAIN_MENU_PANEL" || (isArena && panels.front() == "GAMEPLAY_PANEL");
}

} // namespace

void Settle(Session& session)
{
    if (session.IsFingerDown()) {
        session.Release();
        session.Step();
    }

    const double start = engine::Time::UnscaledNow();
    double busyAt = start;
    while (engine::Time::UnscaledNow() - busyAt < REST_SECONDS) {
        if (engine::Time::UnscaledNow() - start > TIME_LIMIT)
            throw Failure("the game did not come to rest");
        const bool hasTapped = std::ranges::any_of(ANSWERS, [&](const char* name) { return session.TryTap(name); });
        session.Wait(LOOK_INTERVAL);
        if (hasTapped || !IsAtRest())
            busyAt = engine::Time::UnscaledNow();
    }
}

} // namespace playtest
