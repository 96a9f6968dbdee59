#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "game/arena/ui/UILoadMetaPanel.h"
#include "game/common/Constants.h"
#include "game/player/TinyPlayerData.h"
#include "game/ui/panels/AppOpenInterstitialPanel.h"
#include "playtest/Bots.h"
#include "playtest/GameView.h"

#include <array>

namespace playtest {

namespace {

/// The answers of a player who wants to get on and watches no ad for a reward, by object name.
constexpr std::array ANSWERS{"AdClose", "AdGiveUp", "WebViewClose", "PrivacyAccept", "ConsentAccept", "CloseThanks",
                             "Close",   "SkipGift", "NoThanks",     "RewardSlot1",   "Restart",       "NextArena"};
/// The buttons that buy an upgrade for coins, in the order in which they are tried.
constexpr std::array UPGRADES{"DamageUpgrade", "ShotsUpgrade", "LengthUpgrade", "IncomeUpgrade"};

constexpr double TIME_LIMIT = 180;    ///< Seconds; enough for a whole finish with its ads.
constexpr double REST_SECONDS = 1;    ///< Longer than the menu waits before it opens a popup by itself.
constexpr double LOOK_INTERVAL = 0.1; ///< Seconds.
constexpr double SLIDE_SECONDS = 0.6; ///< For the shop, or one of its pages, to come in.
constexpr double UNLOCK_SECONDS = 4;

bool IsCovered()
{
    // The arena's upgrades have no way out but walking away.
    return engine::Scene::FindComponent<game::UILoadMetaPanel>() || !FullScreenAd().empty() ||
           game::AppOpenInterstitialPanel::IsActive ||
           std::ranges::any_of(VisiblePopups(), [](const std::string& popup) { return popup != "CRUSHER_UPGRADES"; });
}

bool IsAtRest()
{
    const std::vector<std::string> panels = VisiblePanels();
    if (panels.empty() || IsCovered())
        return false;
    const bool isArena = engine::Scene::Name() == game::Constants::Scenes::CRUSHER;
    return panels.front() == "MAIN_MENU_PANEL" || (isArena && panels.front() == "GAMEPLAY_PANEL");
}

bool TryBuy(Session& session, const char* button)
{
    const bool hasTapped = session.TryTap(button);
    if (hasTapped)
        session.NotePurchase(button);
    return hasTapped;
}

/// Unlocks items on the shown page for as long as that costs coins. Unlock stays tappable, and does nothing, where the
/// page's shown grid is all owned and the rest of its family is not.
void UnlockOnPage(Session& session)
{
    for (int coins = game::TinyPlayerData::Coins(); session.TryTap("Unlock"); coins = game::TinyPlayerData::Coins()) {
        session.Wait(UNLOCK_SECONDS);
        if (game::TinyPlayerData::Coins() >= coins)
            return;
        session.NotePurchase("Unlock");
    }
}

/// Leaves the shop open.
void VisitShop(Session& session)
{
    if (!session.TryTap("Shop"))
        return;
    do
        session.Wait(SLIDE_SECONDS);
    while (session.TryTap("PrevPage"));
    do {
        session.Wait(SLIDE_SECONDS);
        UnlockOnPage(session);
    } while (session.TryTap("NextPage"));
}

void TapThrough(Session& session, bool buysUpgrades)
{
    double start = engine::Time::UnscaledNow();
    double busyAt = start;
    while (engine::Time::UnscaledNow() - busyAt < REST_SECONDS) {
        if (engine::Time::UnscaledNow() - start > TIME_LIMIT)
            throw Failure("the game did not come to rest");
        const bool hasTapped =
            (buysUpgrades && std::ranges::any_of(UPGRADES, [&](const char* name) { return TryBuy(session, name); })) ||
            std::ranges::any_of(ANSWERS, [&](const char* name) { return session.TryTap(name); });
        // Left alone, a creature can push against a wall for ever.
        if (!hasTapped && !IsCovered() && IsOnTrack() &&
            VisiblePanels() == std::vector<std::string>{"GAMEPLAY_PANEL"}) {
            AutoplayRun(session, false);
            start = engine::Time::UnscaledNow();
        }
        session.Wait(LOOK_INTERVAL);
        if (hasTapped || !IsAtRest())
            busyAt = engine::Time::UnscaledNow();
    }
}

} // namespace

void Settle(Session& session, bool isBuying)
{
    if (session.IsFingerDown()) {
        session.Release();
        session.Step();
    }

    TapThrough(session, isBuying);
    if (isBuying) {
        VisitShop(session);
        TapThrough(session, false);
    }
}

} // namespace playtest
