#include "device/AppLifeCycle.h"
#include "device/Journal.h"
#include "device/Links.h"
#include "device/Profile.h"
#include "device/StoreReview.h"
#include "device/Watchdog.h"
#include "device/WebRequest.h"
#include "device/WebView.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/CanvasProbe.h"
#include "engine/scene/Loop.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

namespace device {
namespace {

using Device = test::EngineTest;
using test::LoopbackServer;
using namespace std::chrono_literals;

TEST_F(Device, WebRequestsAlwaysEndInALaterStep)
{
    // By common convention this keeps a proxy set in the environment from coming between the
    // requests and the local server.
    setenv("no_proxy", "*", 1);
    using enum WebRequest::Result;
    const auto ends = [&](const std::string& url, float timeout, WebRequest::Result result, int code) {
        WebRequest request(url, timeout);
        // Even a request that is bound to fail must not be done on creation, so a caller always
        // has time to start waiting for it.
        EXPECT_FALSE(request.IsDone());
        // The sleep gives the network real time to move, as steps alone pass too quickly.
        for (; !request.IsDone(); std::this_thread::sleep_for(1ms))
            Step();
        EXPECT_EQ(std::pair(request.GetResult(), request.ResponseCode()), std::pair(result, code)) << url;
    };
    // The server is a temporary that lives until the end of the whole statement, so it keeps
    // running while the lambda waits.
    ends(LoopbackServer({"HTTP/1.1 200 OK\r\n\r\n"}).url, 20, Success, 200);
    // A redirect is reported as it came and not followed: the code stays 302 and counts as a
    // success.
    ends(LoopbackServer({"HTTP/1.1 302 Found\r\nLocation: /other\r\n\r\n"}).url, 20, Success, 302);
    ends(LoopbackServer({"HTTP/1.1 503 Busy\r\n\r\n"}).url, 20, ProtocolError, 503);
    ends(LoopbackServer({}).url, 0.1f, ConnectionError, 0);
    ends("file:///etc/hostname", 20, ConnectionError, 0);
    // Offline, the request must end by itself. If it waited for its time limit of 1000, the test
    // would hang here.
    Profile::Set("online", false);
    ends(LoopbackServer({}).url, 1000, ConnectionError, 0);
}

TEST_F(Device, ABadProfileEntryChangesNothing)
{
    // The first entry is valid and the second is not. The last check shows that the valid one was
    // not applied either, so a set of entries takes effect whole or not at all.
    EXPECT_THROW(Profile::Apply(engine::Json::Object{{"ad_fill", false}, {"bids", "maybe"}}, "test"),
                 engine::AssetError);
    EXPECT_THROW(Profile::Set("ad_fil", false), engine::AssetError);
    EXPECT_TRUE(Profile::Current().adFill);
}

TEST_F(Device, TheJournalStaysBounded)
{
    const test::TemporaryFolder folder;
    Journal::Open(folder.Path(), 1000);
    // A line with its newline takes about 65 bytes, so some 33,000 bytes are written against a
    // limit of 1000 per file. Most of them have to be dropped.
    for (int i = 0; i < 500; ++i)
        Journal::Record("Vendor", "event", "tick", engine::Json::Object{{"i", i}});
    // file_size throws for a missing file, so this also demands that both files exist.
    for (const char* name : {"/journal.jsonl", "/journal.old.jsonl"})
        EXPECT_LE(std::filesystem::file_size(folder.Path() + name), 1000u);

    std::ifstream file(folder.Path() + "/journal.jsonl");
    std::string last;
    for (std::string line; std::getline(file, line);)
        last = line;
    // Whatever is thrown away, the newest entry has to be the last line of the current file.
    EXPECT_EQ(last, R"({"vendor":"Vendor","call":"event","name":"tick","data":{"i":499}})");
}

TEST_F(Device, TheJournalNeverHoldsTheGameUpAndWritesAgainOnceThereIsRoom)
{
    const test::TemporaryFolder folder;
    const std::string path = folder.Path() + "/journal.jsonl";
    // Opened for writing as files are, a pipe with nobody at its other end waits for ever.
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    Journal::Open(folder.Path());
    Journal::Record("Vendor", "event", "lost");
    // Exactly one complaint for the opening and the record together, so a journal that can't be
    // written does not flood the log.
    EXPECT_EQ(std::ranges::count_if(
                  LogLines(), [](const std::string& line) { return line.find("not a regular") != std::string::npos; }),
              1);

    std::filesystem::remove(path);
    Journal::Open(folder.Path(), 1000);
    const auto record = [](int i) { Journal::Record("Vendor", "event", "tick", engine::Json::Object{{"i", i}}); };
    record(0);
    // A disk with room for a part of a line, and then for none; a line was dropped whole, and not counted.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Ten bytes are less than one line, so the next record is cut short. The hard limit is kept as
    // it was, because an ordinary process could not raise it again afterwards.
    const rlimit full{std::filesystem::file_size(path) + 10, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    // These twenty lines would come to about 1290 bytes. Were they counted against the limit of
    // 1000, the journal would be rotated, and the last check of this test would find the old file.
    for (int i = 1; i <= 20; ++i)
        record(i);
    setrlimit(RLIMIT_FSIZE, &limit);
    record(21);

    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{R"({"vendor":"Vendor","call":"event","name":"tick","data":{"i":0}})",
                                               R"({"vendor":"Vendor","call":"event","name":"tick","data":{"i":21}})"}));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() + "/journal.old.jsonl"));
}

TEST_F(Device, OnlyWebLinksAreOpenedAndNeverThroughAShell)
{
    const test::TemporaryFolder folder;
    // Writes its argument to one file and then renames it, so the waiting loop below never reads a
    // half-written result.
    folder.Write("browser", "#!/bin/sh\nprintf %s \"$1\" >\"$0.tmp\" && mv \"$0.tmp\" \"$0.out\"\n");
    std::filesystem::permissions(folder.Path() + "/browser", std::filesystem::perms::owner_all);
    Links::SetBrowser(folder.Path() + "/browser");
    for (const char* url : {"file:///etc/passwd", "--help", "https://a.example/ b", ""})
        EXPECT_FALSE(Links::Open(url)) << url;

    // A shell would replace $(false) and end the command at the semicolon, so their arrival
    // unchanged shows that none was involved. Escape turns the space into %20, & into %26, and é
    // into its two UTF-8 bytes, %C3%A9.
    const std::string url = "https://a.example/?q=$(false);x=" + Links::Escape("a b&é");
    ASSERT_TRUE(Links::Open(url));
    std::string opened;
    // The browser runs on its own, so the result is polled for up to 2000 times 10 ms, or 20
    // seconds.
    for (int tries = 0; tries < 2000 && !(std::ifstream(folder.Path() + "/browser.out") >> opened); ++tries)
        std::this_thread::sleep_for(10ms);
    EXPECT_EQ(opened, "https://a.example/?q=$(false);x=a%20b%26%C3%A9");
}

TEST_F(Device, AReviewTicketServesOnce)
{
    ReviewManager manager;
    const auto request = manager.RequestReviewFlow();
    EXPECT_FALSE(request->isDone);
    Step();
    const auto first = manager.LaunchReviewFlow(request->ticket.value());
    // Launched before the next step, while the first launch is still under way: the ticket is used
    // up by launching, not by finishing.
    const auto second = manager.LaunchReviewFlow(request->ticket.value());
    Step();
    EXPECT_EQ(first->error, ReviewErrorCode::NoError);
    EXPECT_EQ(second->error, ReviewErrorCode::ErrorLaunchingFlow);
}

TEST_F(Device, ResumingDoesNotTakeTheFocusFromAnAd)
{
    // The focus is already gone when the app leaves and comes back. Coming back has to lift the
    // pause and yet leave the focus where it was.
    engine::Application::SetFocus(false);
    AppLifeCycle::EnterBackground();
    AppLifeCycle::EnterForeground(5);
    EXPECT_FALSE(engine::Application::HasFocus() || engine::Application::IsPaused());
}

TEST_F(Device, TheWatchdogReportsAStallButNotAPause)
{
    Watchdog::SetAllowed(true);
    // With useAutoKilling off a stall is only counted; otherwise it could end the test process
    // itself.
    Watchdog watchdog(
        {.checkIntervalMs = 10, .checkTimeoutMs = 50, .healthCheckTimeoutMs = 20, .useAutoKilling = false});
    engine::Application::SetPaused(true);
    watchdog.Start();
    // Six times the check timeout passes without a single step, which would be a stall if the
    // application were not paused.
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(watchdog.StallCount(), 0);
    engine::Application::SetPaused(false);
    // Nothing steps here either, so once the pause is lifted the same silence has to be counted.
    for (int tries = 0; tries < 2000 && watchdog.StallCount() == 0; ++tries)
        std::this_thread::sleep_for(10ms);
    EXPECT_GT(watchdog.StallCount(), 0);
}

TEST_F(Device, TheWatchdogEndsOnlyAProcessThatStaysStuck)
{
    // EXPECT_EXIT runs this in a child process, so ending it leaves the other tests alone.
    const auto runThenHang = [] {
        Watchdog::SetAllowed(true);
        Watchdog watchdog({.checkIntervalMs = 10, .checkTimeoutMs = 400, .healthCheckTimeoutMs = 100});
        watchdog.Start();
        // About a second of healthy steps, more than twice the timeout of 400 ms. If the process
        // were ended during this time, "hanging" would never be printed and the pattern would not
        // match.
        for (int i = 0; i < 100; ++i, std::this_thread::sleep_for(10ms))
            Step();
        std::fputs("hanging\n", stderr);
        std::this_thread::sleep_for(60s);
    };
    EXPECT_EXIT(runThenHang(), testing::ExitedWithCode(1), "hanging.*not answered.*will end");
}

TEST_F(Device, TheWebViewShowsOnlyPagesThatShip)
{
    const engine::Ref<WebView> view = engine::GameObject::Create("host").AddComponent<WebView>();
    int errors = 0;
    // Counted over both loads, so the single error expected below also shows that the page that
    // ships raised none.
    view->OnPageErrorReceived.Subscribe(this, [&] { ++errors; });
    view->ShowToolbar(engine::Color::White, engine::Color::Black, "CLOSE");
    view->Load("https://marovane.example/terms");
    view->Show();
    Step(2);
    EXPECT_EQ(engine::CanvasProbe::VisibleTexts().at(0), "Terms of Use");
    view->Load("https://b.example/");
    Step(2);
    EXPECT_EQ(engine::CanvasProbe::VisibleTexts().at(0), "Page not available");
    EXPECT_EQ(errors, 1);

    ASSERT_TRUE(engine::CanvasProbe::Tap("WebViewClose"));
    Step(3);
    // The reference turns false because closing destroys the component; a view that was only
    // hidden would still be there.
    EXPECT_FALSE(view);
    EXPECT_TRUE(engine::CanvasProbe::VisibleTexts().empty());
}

} // namespace
} // namespace device
