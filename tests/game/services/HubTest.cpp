/*
 * Checks how a services hub builds, runs and resolves its services, and which coroutines survive a
 * change of scene. Small fake services write each call they get into one string owned by their
 * hub, so the order of all passes can be compared at once. The scene test starts the same counting
 * routine on different runners and compares how far each count got.
 */
#include "game/GameTest.h"
#include "game/hub/SceneMangerService.h"
#include "game/services/AddressableCoroutineService.h"

namespace game {
namespace {

class Busy : public IUpdateableService, public IFocusRequireableService {
public:
    Busy(std::string name, std::string& calls) : _name(std::move(name)), _calls(calls) {}
    void Init() override { _calls += "init " + _name + "; "; }
    void Update() override { _calls += "update " + _name + "; "; }
    void OnApplicationFocus() override { _calls += "focus " + _name + "; "; }
    void Dispose() override { _calls += "dispose " + _name + "; "; }

private:
    std::string _name;
    std::string& _calls;
};

// Registered first, yet its Init resolves the service registered after it. That works only if the
// hub registers everything before it initializes anything.
class Needy : public Busy {
public:
    using Busy::Busy;
    void Init() override
    {
        Service<IUpdateableService>();
        Busy::Init();
    }
};

class TwoServices final : public ServicesHubBase {
public:
    // Build is called here and not by the base constructor, because only now does the virtual
    // RegisterServices reach this class and is the string constructed.
    explicit TwoServices(ICoroutineRunnerService& runner) { Build(runner); }
    void RegisterDebug(IStateMachine& /*machine*/) override {}

    std::string calls;

private:
    void RegisterServices(ICoroutineRunnerService& /*runner*/) override
    {
        OnServicesInitialized.Subscribe(this, [this] { calls += "ready; "; });
        Register<Needy>("a", calls);
        // The second type is the key. This service can be found as IUpdateableService only, while
        // the one above is keyed by its own type.
        Register<Busy, IUpdateableService>("b", calls);
    }
};

class Hub : public test::ServiceTest {
protected:
    // The count rises after each wait, so it is the number of frames the routine was resumed in.
    // The caller's integer must outlive the routine.
    engine::Routine Count(int* steps)
    {
        for (;; ++*steps)
            co_await engine::NextFrame();
    }
};

TEST_F(Hub, EveryPassGoesInRegistrationOrderAndOnlyTheKeyResolves)
{
    TwoServices hub(_runner);
    hub.Update();
    hub.OnApplicationFocus();
    hub.Dispose();
    EXPECT_EQ(hub.calls, "init a; init b; ready; update a; update b; focus a; focus b; dispose a; dispose b; ");

    // No service has the key Busy, though both objects are of that type or derive from it: keys
    // are matched exactly.
    EXPECT_THROW(Service<Busy>(), std::out_of_range);
    EXPECT_TRUE(WasLogged("key not found Busy"));
    EXPECT_EQ(TryService<Busy>(), nullptr);
    EXPECT_THROW(hub.Register<Needy>("again", hub.calls), std::invalid_argument);
    // A null service is accepted at registration and reported when resolved, with another
    // exception than a missing key.
    EXPECT_THROW(hub.RegisterService<Busy>(nullptr).Resolve<Busy>(), std::runtime_error);
}

TEST_F(Hub, OnlyThePersistentRunnerOutlivesASceneSwitch)
{
    // An empty scene is enough, but LoadScene needs something registered under that name.
    engine::Template::Register("Scenes/Tessivol", [](engine::GameObject&) {});
    int persistent = 0, named = 0, scenes = 0;
    _runner.StartCoroutine(Count(&persistent));
    _runner.StartCoroutine("Count", Count(&named));
    GameSceneReferences::GetAddressableCoroutineService().StartCoroutine(Count(&scenes));
    Step(2);

    auto& sceneManager = Add<SceneMangerService>();
    _runner.StopCoroutine("Count");
    sceneManager.LoadScene(GameType::Tessivol);
    Step(3);
    EXPECT_EQ(engine::Scene::Name(), "Tessivol");
    // The persistent routine runs through 2 + 3 frames. The named one was stopped after 2, without
    // touching the unnamed one, and the third ended at 2 with the scene its runner belonged to.
    EXPECT_EQ((std::array{persistent, named, scenes}), (std::array{5, 2, 2}));
    EXPECT_THROW(sceneManager.LoadScene(GameType{2}), std::out_of_range);
}

} // namespace
} // namespace game
