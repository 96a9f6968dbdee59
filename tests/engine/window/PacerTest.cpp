/*
 * Feeds the pacer made-up clock times instead of real ones and counts the steps it hands out, for
 * steady displays, limited frame rates and a long stall.
 */
#include "engine/window/Pacer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(PacerTest, ADisplayNearTheStepRateGetsExactlyOneStepForEachPicture)
{
    for (const double rate : {59.0, 59.94, 60.0, 61.0}) {
        Pacer pacer;
        for (int picture = 1; picture < 10000; ++picture) {
            // The times wobble by -2, 0 or 2 milliseconds. At 61 Hz, plain counting at 60 steps a
            // second would leave about 164 of the 9999 pictures without a step.
            const double jitter = (picture % 3 - 1) * 0.002;
            ASSERT_EQ(pacer.TakeSteps(picture / rate + jitter, true), 1) << rate << " Hz, picture " << picture;
        }
    }
}

TEST(PacerTest, TheGameKeepsRealTimeWhateverAPictureCosts)
{
    for (const auto& [cost, frameRate] : {std::pair(0.001, 60), {0.001, 30}, {0.001, 240}, {0.027, 60}}) {
        Pacer pacer;
        int steps = 0, pictures = 0;
        for (double now = 0; now < 10; now += cost, ++pictures) {
            // Time jumps to the deadline when the picture is done early; at a cost of 0.027 it is
            // already past, and some pictures need two steps.
            now = std::max(now, pacer.Deadline(frameRate));
            steps += pacer.TakeSteps(now, false);
        }
        EXPECT_NEAR(steps, 600, 3);
        EXPECT_LE(pictures, frameRate * 10 + 1);
    }
}

TEST(PacerTest, AStallIsNotCaughtUp)
{
    Pacer pacer;
    EXPECT_EQ(pacer.TakeSteps(5, false), Pacer::MAX_STEPS);
    // A single step here shows that the rest of the backlog was dropped.
    EXPECT_EQ(pacer.TakeSteps(pacer.Deadline(60), false), 1);
    EXPECT_GT(pacer.Deadline(60), 5);
}

} // namespace
} // namespace engine
