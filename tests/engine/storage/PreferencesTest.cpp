/*
 * Writes preferences to a temporary folder and opens them again to see what really reached the
 * disk. Opening a second time in the same process stands for a new start of the game, while one
 * test forks a real second process and kills it. Others make writes fail or put rubbish in place
 * of the save file.
 */
#include "engine/storage/Preferences.h"

#include "support/EngineTest.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

namespace engine {
namespace {

class Saves : public test::EngineTest {
protected:
    // This body runs before the folder member is destroyed, so the save is closed while its folder
    // still exists.
    ~Saves() override { Preferences::Close(); }

    test::TemporaryFolder folder;
};

TEST_F(Saves, KeepValuesWithTheirTypes)
{
    // The length is given because the text contains a zero, at which a plain literal would end
    // after four characters.
    const std::string awkward("it's\0\xFF", 6);
    Preferences::Open(folder.Path());
    Preferences::SetInt("Id", -7);
    Preferences::SetFloat("ID", 2.0f);
    Preferences::SetString("'; --", awkward);
    Preferences::SetString("gone", "12");
    Preferences::Commit();
    Preferences::DeleteKey("gone");
    Preferences::Open(folder.Path());

    EXPECT_EQ(Preferences::GetInt("Id"), -7);
    EXPECT_EQ(Preferences::GetFloat("ID"), 2);
    EXPECT_EQ(Preferences::GetString("'; --"), awkward);
    EXPECT_EQ(Preferences::GetInt("ID", 5), 5);
    EXPECT_EQ(Preferences::GetString("Id", "none"), "none");
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(Saves, AKillLeavesWholeStepsAndASecondGameIsRefused)
{
    for (int round = 0; round < 20; ++round) {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t child = fork();
        if (child == 0) {
            Preferences::Open(folder.Path());
            // The first pass closes the pipe after its Step; later passes close -1, which merely
            // fails. Saving between the two changes tempts the store to write half a step.
            for (;; close(std::exchange(started[1], -1))) {
                Preferences::SetInt("coins", Preferences::GetInt("coins") - 1);
                Preferences::Save();
                Preferences::SetInt("hats", Preferences::GetInt("hats") + 1);
                Step();
            }
        }
        // The parent must drop its own writing end, or the read below would never see the end of
        // the pipe that marks the child's first finished step.
        close(started[1]);
        char nothing = 0;
        ASSERT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);
        EXPECT_THROW(Preferences::Open(folder.Path()), StorageError);
        // The wait grows from 0 to 7030 microseconds over the rounds, so the kills land at
        // different moments.
        usleep(static_cast<useconds_t>(round * 370));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        Preferences::Open(folder.Path());
        EXPECT_GT(Preferences::GetInt("hats"), round);
        EXPECT_EQ(Preferences::GetInt("hats"), -Preferences::GetInt("coins"));
        Preferences::Close();
    }
}

TEST_F(Saves, AFailedWriteIsTriedAgainAtTheNextSave)
{
    Preferences::Open(folder.Path());
    Preferences::SetInt("old", 1);
    Preferences::Open(folder.Path());

    // Going over the file size limit normally kills the process; with the signal ignored, the
    // write fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // The hard limit is kept, so the soft one can be raised again afterwards.
    const rlimit full{0, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    Preferences::SetInt("coins", 50);
    Preferences::Save();
    Step();
    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_TRUE(TakeError("could not be written"));
    EXPECT_EQ(Preferences::GetInt("coins"), 50);

    Preferences::Open(folder.Path());
    EXPECT_EQ(Preferences::All().Dump(), R"({"coins":50,"old":1})");
}

TEST_F(Saves, ADamagedFileIsMovedAsideNeverOverAnEarlierOne)
{
    for (const char* aside : {"/save.db.damaged-1", "/save.db.damaged-2"}) {
        folder.Write("save.db", std::string(5000, 'x'));
        Preferences::Open(folder.Path());
        EXPECT_EQ(std::filesystem::file_size(folder.Path() + aside), 5000u);
        EXPECT_FALSE(Preferences::HasKey("coins"));
        Preferences::SetInt("coins", 1);
        Preferences::Close();
    }
    EXPECT_TRUE(WasLogged("starts fresh"));
}

} // namespace
} // namespace engine
