/*
 * Exercises the service locator and the start-up groups built on top of it. The first half binds
 * small types to a locator of its own and checks when objects are created, which bindings a
 * request finds and in what order installers run. The second half starts hand-made services that
 * answer when the test tells them to, and checks how a group waits for them and how an observer
 * times them. Counters, strings and lists filled along the way record the order of events.
 */
#include "../SdkTest.h"
#include "sdk/core/InitObserver.h"
#include "sdk/core/ServicesInitializer.h"

namespace sdk {
namespace {

using test::Texts;

class ServiceLocatorTest : public test::SdkTest {
protected:
    // Separate from the SDK's locator, so the bindings of one test are met by nothing else.
    ServiceLocator locator;
};

struct IPet {
    virtual ~IPet() = default;
    virtual std::string Name() const = 0;
};

/// IPet is its second base, so a pointer to it needs adjusting.
template<char LETTER>
struct Pet : IResolvable, IPet {
    // Every letter makes a type with its own counter. Nothing resets the counters, so a new test
    // needs letters that no other test uses.
    static inline int created = 0;
    // Called by the locator on the objects it has made, which makes this the place to count them.
    void ResolveDependencies(IServiceLocator&) override { ++created; }
    std::string Name() const override { return {LETTER}; }
};

TEST_F(ServiceLocatorTest, EachStrategyCreatesWhenItShould)
{
    locator.Bind<Pet<'l'>>().AsSingleton();
    // The eager binding has created its object by the time this statement ends, before anything
    // asks for it.
    locator.Bind<Pet<'e'>>().AsSingleton(/*isLazy=*/false);
    locator.Bind<Pet<'t'>>().AsTransient();
    EXPECT_EQ(Pet<'l'>::created, 0);
    EXPECT_EQ(Pet<'e'>::created, 1);

    EXPECT_EQ(locator.Resolve<Pet<'l'>>(), locator.Resolve<Pet<'l'>>());
    EXPECT_EQ(Pet<'l'>::created, 1);
    EXPECT_NE(locator.Resolve<Pet<'t'>>(), locator.Resolve<Pet<'t'>>());

    int numbers[2], next = 0;
    // The later source replaces the earlier one, and the method runs on each Resolve, handing out
    // the next element. The array holds two, so a third Resolve would go past its end.
    locator.Bind<int>().FromInstance(std::make_shared<int>()).FromMethod([&] { return &numbers[next++]; });
    EXPECT_EQ(locator.Resolve<int>(), &numbers[0]);
    EXPECT_EQ(locator.Resolve<int>(), &numbers[1]);
}

TEST_F(ServiceLocatorTest, ResolveWantsTheExactTypeAndResolveManyTakesDerivedOnesInOrder)
{
    locator.Bind<Pet<'b'>>().AsSingleton();
    // This pet is bound under IResolvable, which is not an IPet. ResolveMany goes by the bound
    // type, so it neither lists the pet nor creates it.
    locator.Bind<IResolvable>().AsSingleton<Pet<'x'>>();
    locator.Bind<Pet<'a'>>().AsSingleton();
    // Bound types derived from IPet do not answer a request for IPet itself.
    EXPECT_EQ(locator.Resolve<IPet>(), nullptr);
    EXPECT_EQ(locator.Resolve<Pet<'x'>>(), nullptr);

    Texts names;
    for (const IPet* pet : locator.ResolveMany<IPet>())
        names.push_back(pet->Name());
    EXPECT_EQ(names, (Texts{"b", "a"}));
    EXPECT_EQ(Pet<'x'>::created, 0);
}

TEST_F(ServiceLocatorTest, ARefusedOrUnfinishedBindingDoesNoHarm)
{
    locator.Bind<IPet>().AsSingleton<Pet<'1'>>();
    // The first binding stays in force. The refused one gives null even when resolved through its
    // own chain, and being eager does not change that.
    EXPECT_EQ(locator.Bind<IPet>().AsSingleton<Pet<'2'>>(/*isLazy=*/false).Resolve(), nullptr);
    EXPECT_TRUE(WasLogged("Halvoren:W: IPet is already binded! Skipped."));
    EXPECT_EQ(locator.Resolve<IPet>()->Name(), "1");

    // Without a strategy the binding is unfinished: Resolve gives null, and ResolveMany passes
    // over it.
    locator.Bind<Pet<'u'>>();
    EXPECT_EQ(locator.Resolve<Pet<'u'>>(), nullptr);
    EXPECT_EQ(locator.ResolveMany<IPet>().size(), 1u);
}

// Letter and priority are part of the type, so two installers with the same pair count as
// duplicates.
template<char LETTER, InstallerPriority PRIORITY>
struct Installer : IServiceInstaller {
    explicit Installer(std::string& order) : order(order) {}
    InstallerPriority Priority() const override { return PRIORITY; }
    void Install(IServiceLocator&) override
    {
        // Written before the throw, so that the broken installer leaves its mark in the order too.
        order += LETTER;
        if (LETTER == '!')
            throw std::runtime_error("broken installer");
    }
    std::string& order;
};

TEST_F(ServiceLocatorTest, InstallersRunOnceByPriorityAndOneThatThrowsStopsNoOther)
{
    using enum InstallerPriority;
    std::string order;
    locator.AddInstaller(std::make_unique<Installer<'a', AnalyticsService>>(order));
    locator.AddInstaller(std::make_unique<Installer<'n', Module>>(order));
    locator.AddInstaller(std::make_unique<Installer<'!', Module>>(order));
    locator.AddInstaller(std::make_unique<Installer<'m', Module>>(order));
    // Instant does not wait for ProcessInstallers: its letter is there right after adding.
    locator.AddInstaller(std::make_unique<Installer<'i', Instant>>(order));
    // Same type as the second one added, so it is refused although it is another object.
    locator.AddInstaller(std::make_unique<Installer<'n', Module>>(order));
    locator.AddInstaller(nullptr);
    EXPECT_EQ(order, "i");
    EXPECT_TRUE(WasLogged("Installer already added: Installer"));
    EXPECT_TRUE(TakeError("Installer cannot be null."));

    locator.ProcessInstallers();
    // A second round must find nothing left to run.
    locator.ProcessInstallers();
    // After the instant i come the modules in the order they were added, n, ! and m. The a was
    // added first but has a later priority.
    EXPECT_EQ(order, "in!ma");
    EXPECT_TRUE(TakeError("broken installer"));
}

/// Starts as `start` says, and answers when the test has it do so.
struct Service : AbstractInitializable {
    Service(int priority, std::function<void(Service&)> start) : priority(priority), start(std::move(start)) {}
    int Priority() const override { return priority; }
    void Initialize(bool isTrackingEnabled) override
    {
        // The base goes first, because start may answer at once or throw.
        AbstractInitializable::Initialize(isTrackingEnabled);
        start(*this);
    }
    using AbstractInitializable::InvokeOnServiceInitialized;

    int priority;
    std::function<void(Service&)> start;
};

struct Group : ServicesInitializer {
    Group()
    {
        // Puts the status into the same list as the two hooks, which shows their order relative to
        // each other.
        OnInitialized.Subscribe(this, [this](InitializationStatus status) { calls.push_back(engine::NameOf(status)); });
    }
    void BeforeInitializationCallback(InitializationStatus) override { calls.push_back("before"); }
    void AfterInitializationCallback(InitializationStatus) override { calls.push_back("after"); }
    using ServicesInitializer::AvailableServices;

    Texts calls;
};

using ServiceGroupTest = test::SdkTest;

TEST_F(ServiceGroupTest, WaitsForEveryAnswerAndTakesAnExceptionForAFailure)
{
    using enum InitializationStatus;
    // The priorities are the extremes of int, where comparing by subtraction would overflow.
    Service slow(INT_MAX, [](Service&) {});
    Service quick(0, [](Service& self) { self.InvokeOnServiceInitialized(Success); });
    Service broken(INT_MIN, [](Service&) { throw std::runtime_error("broken vendor"); });
    Group group;
    group.Initialize(std::array<IInitializable*, 3>{&slow, &quick, &broken}, false);
    EXPECT_TRUE(TakeError("broken vendor"));
    EXPECT_TRUE(TakeError("Service Service initialized with status Failed"));
    // Two services have been dealt with, one by its answer and one by its exception, but slow is
    // still silent.
    EXPECT_FALSE(group.IsInitialized());

    // A warning does not make the service available, so quick is still alone. The later success
    // adds slow, and the callbacks are not repeated for it.
    slow.InvokeOnServiceInitialized(Warning);
    EXPECT_EQ(group.AvailableServices().size(), 1u);
    slow.InvokeOnServiceInitialized(Success);
    EXPECT_EQ(group.AvailableServices().size(), 2u);
    EXPECT_EQ(group.calls, (Texts{"before", "Failed", "after"}));

    Group empty;
    // With nothing to wait for, the group finishes at once with None and skips the hook that comes
    // after.
    empty.Initialize({}, false);
    EXPECT_EQ(empty.calls, (Texts{"before", "None"}));
}

TEST_F(ServiceGroupTest, AServiceIsTimedFromItsStartToItsFirstRealAnswer)
{
    // Answers None while still starting, which must not stop the clock.
    Service service(0, [](Service& self) { self.InvokeOnServiceInitialized(InitializationStatus::None); });
    InitObserver observer;
    observer.InitStarted();
    observer.SubscribeToInitializer(&service, ModuleType::Analytics, "Slow");
    // Time between subscribing and starting. It belongs to the whole, not to the service.
    StepSeconds(1);
    service.Initialize(false);
    // The first success comes 2 after the start and is recorded. The second adds no record but
    // lengthens the whole to 1 + 2 + 2 = 5.
    for (int answers = 0; answers < 2; ++answers) {
        StepSeconds(2);
        service.InvokeOnServiceInitialized(InitializationStatus::Success);
    }

    HalvorenInitInfo info;
    observer.OnInitDataReady.Subscribe(this, [&](IHalvorenInitInfo& ready) { info = ready; });
    observer.InitCompleted();
    ASSERT_EQ(info.ModuleInfos.at(0).Records.size(), 1u);
    EXPECT_NEAR(info.ModuleInfos[0].Records[0].Time, 2, 1e-3);
    EXPECT_NEAR(info.InitTime, 5, 1e-3);
}

} // namespace
} // namespace sdk
