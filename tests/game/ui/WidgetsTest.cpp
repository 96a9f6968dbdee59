/*
 * Runs the interface widgets in stepped time and checks what the player would see of them: counter
 * texts, flying icons, the gallery's position, particle meshes and upgrade cards. The fixture puts
 * counters and currency flights under the UI root, and tests reach those through their shared
 * instances. The upgrade card tests run one script of calls or taps against the cards of both
 * modes and compare the states as short strings, so a difference between the modes shows as a
 * differing letter or number.
 */
#include "content/ui/Widgets.h"

#include "content/ui/Interface.h"
#include "content/ui/Showcase.h"
#include "device/DeviceInfo.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasProbe.h"
#include "engine/particles/ParticleSystem.h"
#include "game/GameTest.h"
#include "game/arena/ui/CrusherUIUpgradeView.h"
#include "game/player/CrusherUpgradesConfig.h"
#include "game/player/TinyPlayerData.h"
#include "game/services/AdsService.h"
#include "game/services/GameObjectsService.h"
#include "game/services/InputService.h"
#include "game/services/VibrationService.h"
#include "game/services/screens/ScreenService.h"
#include "game/services/screens/UICoinDataView.h"
#include "game/ui/panels/AppOpenInterstitialPanel.h"
#include "game/ui/widgets/LinkButtons.h"
#include "game/ui/widgets/MenuUpgradeViews.h"
#include "game/ui/widgets/ParticleSystemMeshGenerator.h"
#include "game/ui/widgets/UIFxController.h"
#include "game/ui/widgets/UIGemsDataView.h"
#include "game/ui/widgets/UISwipeGallery.h"

namespace game {
namespace {

using engine::GameObject;

class WidgetsTest : public test::ServiceTest {
protected:
    WidgetsTest()
    {
        content::AddCounters(_uiRoot);
        content::AddCurrencyFlights(_uiRoot);
    }

    static std::string TextOf(const CurrencyCounter& counter)
    {
        return counter.Root().GetComponentInChildren<engine::Text>()->GetText();
    }

    GameObject& _uiRoot = GameSceneReferences::UiRoot();
};

TEST_F(WidgetsTest, CountersCountForHalfASecondFromTheAmountLastShown)
{
    UICoinDataView& coins = *UICoinDataView::Instance();
    UIGemsDataView& gems = *UIGemsDataView::Instance();
    coins.Show();
    gems.Show();
    TinyPlayerData::AddCoins(1200);
    TinyPlayerData::AddCurrency(CurrencyType::CrusherCoins, 90, CurrencyNotice::Announced);
    // Longer than the half second of counting. The coins were added without a notice, so their
    // counter still reads 0, while the announced gems have arrived at 90.
    StepSeconds(0.6);
    EXPECT_EQ(TextOf(coins), "0");
    EXPECT_EQ(TextOf(gems), "90");

    coins.ForceChangeCurrency(5000);
    coins.OnCurrencyChanged_Handler();
    Step(14);
    // Around halfway from the 0 on display to 1200. Had the forced 5000 been the starting point,
    // the text would be near 3100.
    EXPECT_NEAR(std::stoi(TextOf(coins)), 600, 45);
    // Together with the steps above this passes the half second, so the counter rests on its
    // final, shortened text.
    Step(18);
    EXPECT_EQ(TextOf(coins), "1.20K");

    coins.AddFlyCount(5);
    StepSeconds(0.5);
    EXPECT_NEAR(coins.Icon().LocalScale().x, 1.3f, 0.01f);
    // Takes back the five icons announced above. The count has to return to zero for the icon to
    // shrink to its normal size.
    coins.AddFlyCount(-5);
    Step(5);
    EXPECT_EQ(coins.Icon().LocalScale(), engine::Vec::One);
}

TEST_F(WidgetsTest, AFlightReportsItsFirstAndLastIconAndOutlivesItsController)
{
    GameObject& container = UIFxController::Instance()->Host();
    std::vector<int> iconsLeft;
    // Serves as both callbacks and records how many icons are left at each. Two entries therefore
    // mean that each ran once: at the first arrival 20 icons are still there, at the last fewer
    // than 5.
    const auto note = [&] { iconsLeft.push_back(container.ChildCount()); };
    UIFxController::Instance()->TransferCurrency(CurrencyType::Coins, {100, 100}, {400, 900}, note, note);
    StepSeconds(2);
    ASSERT_EQ(iconsLeft.size(), 2u);
    EXPECT_EQ(iconsLeft[0], 20);
    EXPECT_LT(iconsLeft[1], 5);
    EXPECT_EQ(container.ChildCount(), 0);

    // Destroys the controller at two different moments of a flight. Either way the completion must
    // run exactly once, or whatever waits for the currency would hang or be paid twice.
    for (const double flown : {0.3, 1.0}) {
        int completions = 0;
        // A new controller for each round, because the previous one was destroyed.
        content::AddCurrencyFlights(_uiRoot);
        UIFxController::Instance()->TransferCurrency(CurrencyType::Bones, {}, {9, 9}, {}, [&] { ++completions; });
        StepSeconds(flown);
        UIFxController::Instance()->Host().Destroy();
        StepSeconds(2);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(WidgetsTest, AGalleryEndsOnAnItemHoweverItIsHurried)
{
    GameObject& items = _uiRoot.CreateChild("Items");
    // The items lie 500 apart, so resting on the last one puts the content at -1000.
    for (const float x : {0.0f, 500.0f, 1000.0f})
        items.CreateChild("Item", {x, 0, 0});
    auto& gallery = _uiRoot.AddComponent<UISwipeGallery>({.content = items});
    gallery.Initialize();

    gallery.SwipeRigth();
    // Comes while the first swipe is still moving and is ignored: the current item is 1, not 2.
    gallery.SwipeRigth();
    EXPECT_EQ(gallery.CurrentItem(), 1);
    Step(6);
    // Six steps later the first move is still going on, and this one has to take over from it
    // without stopping between two items.
    gallery.MoveToClild(2, GalleryMove::Animated);
    StepSeconds(0.5);
    // Already at the last item, so there is nowhere to go and the position must not change.
    gallery.SwipeRigth();
    StepSeconds(0.5);
    EXPECT_EQ(items.LocalPosition().x, -1000);
    EXPECT_FALSE(gallery.IsBusy());
}

TEST_F(WidgetsTest, ParticlesBecomeAGraphicAndShareOneCamera)
{
    engine::ParticleSystem& burst = content::AddUiEffect(_uiRoot, "Burst");
    engine::ParticleSystem& idle = content::AddUiEffect(_uiRoot, "Upgrade");
    const auto quads = [](const engine::ParticleSystem& system) {
        // The mesh is rebuilt when the canvas is about to render, so the event is raised by hand
        // before the mesh is read.
        engine::Canvas::OnWillRender().Raise();
        // A quad is two triangles, so six indexes make one particle.
        return std::ssize(system.GetComponent<ParticleSystemMeshGenerator>()->GetMesh().indices) / 6;
    };
    Step(3);
    EXPECT_GT(burst.ParticleCount(), 0);
    EXPECT_EQ(quads(burst), burst.ParticleCount());
    EXPECT_EQ(quads(idle), 0);
    StepSeconds(1);
    EXPECT_EQ(quads(burst), 0);

    // The camera is shared and counts its consumers. It has to outlive the first effect for the
    // sake of the second, and goes with the last one; a further unregister would take the count
    // below zero and throws.
    burst.Host().SetActive(false);
    Step();
    EXPECT_NE(engine::Scene::Find("BakingCamera"), nullptr);
    idle.Host().SetActive(false);
    Step();
    EXPECT_EQ(engine::Scene::Find("BakingCamera"), nullptr);
    EXPECT_THROW(BakingCamera::UnregisterConsumer(), std::logic_error);
}

TEST_F(WidgetsTest, BothModesUpgradeCardsSwitchBetweenTheSameStates)
{
    // Without the SDK no ad is ever ready.
    GameObjectsService& objects = Add<GameObjectsService>(_resources);
    // The screen and input services are created as arguments, so both exist before the ads service
    // does. The order between the two is unspecified in C++, so neither may depend on the other.
    Add<AdsService>(_resources, objects, Add<ScreenService>(objects), Add<InputService, IInputService>(_runner),
                    GameType::Marovane, AppOpenInterstitialPanel::IsActive);

    // The parts that show: Notification, Loading, Coins, Ad, Video; a button that takes no taps in lower case.
    const auto parts = [](const UpgradeCardView::Wiring& card) {
        std::string shown;
        const auto button = [&](const engine::Button& button, char letter) {
            if (button.Host().IsActiveSelf())
                shown += button.IsInteractable() ? letter : static_cast<char>(std::tolower(letter));
        };
        shown += card.notification->IsActiveSelf() ? "N" : "";
        shown += card.loadingIcon->IsActiveSelf() ? "L" : "";
        button(*card.coinsState, 'C');
        button(*card.rewardedState, 'A');
        shown += card.videoIcon->IsActiveSelf() ? "V" : "";
        return shown;
    };
    const auto play = [&](const content::UpgradeCard& card, auto& view) {
        // Switched off first, so that an N in the result was put there by the view and not left
        // over from building the card.
        card.wiring.notification->SetActive(false);
        std::string states;
        // The order matters: the ad button is enabled once after the loading state and once
        // straight after the coin view, since the two modes differ in the second case.
        for (const char call : std::string("CRECERI")) {
            switch (call) {
            case 'C': view.SetCoinView(); break;
            case 'R': view.SetRewardedView(); break;
            case 'E': static_cast<UpgradeCardView&>(view).EnableRewardButton(); break;
            case 'I': view.SetInactive(); break;
            }
            states += parts(card.wiring) + ' ';
        }
        return states;
    };
    const auto running = [&] {
        const content::UpgradeCard card = content::AddUpgradeCard(_uiRoot, "Income", {}, {}, "INCOME", "Coin");
        return play(card, card.host.AddComponent<UIInComeUpgradeView>(card.wiring));
    };
    const auto arena = [&] {
        const content::UpgradeCard card = content::AddUpgradeCard(_uiRoot, "Speed", {}, {}, "SPEED", "Gem");
        return play(card, card.host.AddComponent<CrusherUIUpgradeView>(
                              {.upgradeType = CrusherUpgrades::Speed, .card = card.wiring}));
    };

    // The arena's card hides its coins button whenever the ad button shows, and leaves its badge alone until the
    // upgrades tutorial is over.
    EXPECT_EQ(running(), "NCV La NAV NCV NCAV La c ");
    // The fifth entry is the ad enabled after the coin view: the running card shows both buttons,
    // NCAV, while this one swaps them, AV. The final c is the coins button, still visible but
    // taking no taps.
    EXPECT_EQ(arena(), "CV La AV CV AV La c ");
    TinyPlayerData::SetIsUpgradesTutorialShowed(true);
    EXPECT_EQ(arena(), "NCV La NAV NCV NAV La c ");
}

TEST_F(WidgetsTest, BothModesUpgradeCardsTellOfTheTapsThatMayHaveChangedThem)
{
    // Without the SDK no ad is ever ready, so a tap on the ad button buys nothing.
    GameObjectsService& objects = Add<GameObjectsService>(_resources);
    Add<AdsService>(_resources, objects, Add<ScreenService>(objects), Add<InputService, IInputService>(_runner),
                    GameType::Marovane, AppOpenInterstitialPanel::IsActive);
    Add<VibrationService>(_resources, _runner);

    // Taps: coins without the money, the ad, coins with the money, then both once fully upgraded. After each, the
    // clicks heard so far and the level.
    const auto play = [](const content::UpgradeCard& card, UpgradeCardView& view, const std::function<int()>& level,
                         const engine::Action& earn, const engine::Action& finish) {
        int clicks = 0;
        // Counts what the card reports, which is not the same as what was tapped; the difference
        // is what this test compares.
        view.OnClick.Subscribe(&view, [&clicks] { ++clicks; });
        std::string heard;
        for (const char tap : std::string("caCFca")) {
            if (tap == 'C')
                earn();
            if (tap == 'F') {
                // Raises the upgrade to its top by hand and records nothing, so six letters give
                // five entries.
                finish();
                continue;
            }
            (std::tolower(tap) == 'c' ? card.wiring.coinsState : card.wiring.rewardedState)->OnClick.Raise();
            heard += fmt::format("{}:{} ", clicks, level());
        }
        return heard;
    };
    const auto running = [&] {
        const content::UpgradeCard card = content::AddUpgradeCard(_uiRoot, "Income", {}, {}, "INCOME", "Coin");
        return play(
            card, card.host.AddComponent<UIInComeUpgradeView>(card.wiring),
            [] { return TinyPlayerData::InComeLevel(); }, [] { TinyPlayerData::AddCoins(10000); },
            [] { TinyPlayerData::SetInComeLevel(1000); });
    };
    const auto arena = [&] {
        const content::UpgradeCard card = content::AddUpgradeCard(_uiRoot, "Speed", {}, {}, "SPEED", "Gem");
        return play(
            card,
            card.host.AddComponent<CrusherUIUpgradeView>({.upgradeType = CrusherUpgrades::Speed, .card = card.wiring}),
            [] { return TinyPlayerData::GetLevel(CrusherUpgrades::Speed); },
            [] { TinyPlayerData::AddCurrency(CurrencyType::CrusherCoins, 10000, CurrencyNotice::Announced); },
            [] {
                TinyPlayerData::SetLevel(CrusherUpgrades::Speed,
                                         CrusherUpgradesConfig::MaxLevel(CrusherUpgrades::Speed));
            });
    };

    // The running mode's card hears of an ad tap only when the reward comes; the arena's at once.
    EXPECT_EQ(running(), "1:0 1:0 2:1 2:1000 2:1000 ");
    // The first tap is reported though nothing could be bought, and the ad tap counts here but not
    // on the running card. The paid tap raises the level to 1. At the top, 15 here, neither button
    // is heard any more.
    EXPECT_EQ(arena(), "1:0 2:0 3:1 3:15 3:15 ");
}

TEST(SupportFormTest, EscapesWhatTheDeviceSays)
{
    device::DeviceInfo device;
    device.model = "A&B #1";
    device.applicationVersion = "1.0 beta";
    // An unescaped & would start a new parameter and a # would cut off the rest of the query, so
    // they become %26 and %23, and a space becomes %20. The osver value is not set by the test and
    // comes from the default device.
    EXPECT_EQ(OpenSupportFormButton::FormUrl("https://x.example/form", device),
              "https://x.example/form?devname=A%26B%20%231&osver=1333&appver=1.0%20beta");
}

} // namespace
} // namespace game
