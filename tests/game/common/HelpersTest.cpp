/*
 * Pins down the edge cases of the free helper functions for number texts, ranges, cell splitting,
 * searching and conditional calls, without a running game.
 */
#include "game/common/CsvReader.h"
#include "game/common/Extensions.h"
#include "game/common/MathHelper.h"
#include "game/common/StringEx.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(Helpers, KiloRoundsHalvesUpAndStacksItsSuffix)
{
    // Precision shrinks as the number grows: two decimals below 10000, at most one below 100000,
    // none above, where the rest is cut off and 999999 stays 999K. 1005 has to give 1.01K although
    // a double holds 1.005 slightly too low. Negative numbers are grouped with dots and get no
    // suffix.
    const std::pair<int, const char*> cases[] = {
        {0, "0"},         {999, "999"},     {1000, "1.00K"},     {1005, "1.01K"},       {1234, "1.23K"},
        {9999, "10.00K"}, {10000, "10K"},   {10050, "10.1K"},    {12345, "12.3K"},      {99999, "100K"},
        {123456, "123K"}, {999999, "999K"}, {1000000, "1.00KK"}, {12345678, "12.3KK"},  {INT32_MAX, "2.15KKK"},
        {-5, "-5"},       {-123, "-123"},   {-1234, "-1.234"},   {-123456, "-123.456"}, {INT32_MIN, "-2.147.483.648"}};
    for (const auto& [count, text] : cases)
        EXPECT_EQ(StringEx::Kilo(count), text);
}

TEST(Helpers, RemapClampsAndCopesWithOddRanges)
{
    EXPECT_EQ(MathHelper::Remap(0, 10, 100, 200, 5), 150);
    EXPECT_EQ(MathHelper::Remap(0, 10, 100, 200, -3), 100);
    EXPECT_EQ(MathHelper::Remap(0, 10, 100, 200, 20), 200);
    // A range may run backwards: (2 - 10) / (0 - 10) = 0.8. With both ends equal, as in the next
    // case, the lower output is returned instead of dividing by zero.
    EXPECT_FLOAT_EQ(MathHelper::Remap(10, 0, 0, 1, 2), 0.8f);
    EXPECT_EQ(MathHelper::Remap(3, 3, 7, 9, 100), 7);
}

TEST(Helpers, OnlyQuotesAndLineBreaksSplitCells)
{
    // A comma splits only after a closing quote. Each line break character adds an empty cell, so
    // "\r\n" adds two, and doubled or unclosed quotes stay in the text as they are.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"", {}},
        {"a,b,c", {"a,b,c"}},
        {R"("a,b",c)", {"a,b", "c"}},
        {R"("say ""hi""")", {R"(say ""hi"")"}},
        {"\"two\nlines\"", {"two\nlines"}},
        {"A:x, y\nB:z\n", {"A:x, y", "", "B:z", ""}},
        {"a\r\nb", {"a", "", "", "b"}},
        {R"("open)", {R"("open)"}},
        {R"("")", {R"("")"}},
        {R"("a""b)", {"a", R"("b)"}},
    };
    for (const auto& [text, cells] : cases)
        EXPECT_EQ(CsvReader::SplitCsvLine(text), cells) << text;
}

TEST(Helpers, BinarySearchFindsAnItemOrItsPlace)
{
    const std::vector<int> descending{9, 7, 3};
    const auto compare = [](int a, int b) { return b - a; };
    EXPECT_EQ(ListExtensions::BinarySearch(descending, 3, compare), 2);
    // A missing item gives the complement of the index where it belongs: 8 fits between 9 and 7 at
    // index 1, so ~1 = -2. The result is thus negative exactly when nothing was found.
    EXPECT_EQ(ListExtensions::BinarySearch(descending, 8, compare), ~1);
    EXPECT_EQ(ListExtensions::BinarySearch(descending, 0, compare), ~3);
    EXPECT_THROW(ListExtensions::BinarySearch(descending, 3, nullptr), std::invalid_argument);
}

TEST(Helpers, WithAlwaysAsksItsConditionButAppliesOnlyWhenItHolds)
{
    using ReadabilityExtensions::With;
    int value = 1, asked = 0;
    With(
        With(value, [](int& self) { self *= 5; }), [&] { value = 0; }, false);
    // The condition is asked once even though the action is empty, and an empty action must be
    // harmless.
    With(value, std::function<void(int&)>(), [&] { return ++asked > 0; });
    EXPECT_EQ(value, 5);
    EXPECT_EQ(asked, 1);
}

} // namespace
} // namespace game
