/*
 * Pins down the exact text the JSON writer produces, what the reader forgives and what it refuses,
 * and how the number and map helpers round, merge and sort. The cases are mostly tables of input
 * and expected result, and none of them needs a running SDK. A seeded mutation test ties reader
 * and writer together by checking that whatever was read is written as JSON that the engine's own
 * parser accepts.
 */
#include "sdk/core/JsonUtility.h"

#include "engine/core/Json.h"
#include "sdk/core/Logger.h"
#include "sdk/core/Text.h"
#include "sdk/core/ValueUtility.h"

#include <gtest/gtest.h>

#include <random>

namespace sdk {
namespace {

using List = Value::List;

TEST(JsonWriter, WritesEachKindInItsOwnForm)
{
    // Keys keep the order in which they were added, so z stays before a. NaN and the infinities
    // have no JSON form and become null. 0.12f is written as 0.12, not with the digits it gains
    // when widened to double. Text beyond printable ASCII is escaped, the emoji as a surrogate
    // pair, and a UTF-8 sequence cut short becomes one replacement character.
    const std::pair<Value, std::string> cases[] = {
        {nullptr, "null"},
        {Parameters(), "{}"},
        {Parameters{{"z", List{1, true, 'c', List()}}, {"a", Parameters{{"b", false}}}},
         R"({"z":[1,true,"c",[]],"a":{"b":false}})"},
        {List{2.0f, 0.12f, -0.5, std::int64_t{-5'000'000'000}, UINT64_MAX},
         "[2,0.12,-0.5,-5000000000,18446744073709551615]"},
        {List{NAN, INFINITY, -HUGE_VAL}, "[null,null,null]"},
        {LogLevel::Warning, R"("Warning")"},
        {"\"\\/\b\t\n\f\r\v\x7f", R"("\"\\/\b\t\n\f\r\u000b\u007f")"},
        {"é😀", R"("\u00e9\ud83d\ude00")"},
        {"cut \xF0\x9F", R"("cut \ufffd")"},
    };
    for (const auto& [value, json] : cases)
        EXPECT_EQ(JsonUtility::Serialize(value), json);
}

TEST(JsonReader, IsLenientAndReadsABrokenStructureAsNull)
{
    // Missing and doubled commas are passed over, text after the closing brace is ignored, a
    // repeated key takes its last value, an unknown escape such as \q vanishes, and an unclosed
    // string ends with the input. An unknown word or a misplaced colon turns the whole result into
    // null, not just the element it stands in.
    const std::pair<std::string, Value> cases[] = {
        {"[1 2,]", List{1, 2}},
        {R"( {"a":1,,"b":[null] "a":1.5} ignored)", Parameters{{"a", 1.5f}, {"b", List{nullptr}}}},
        {R"("\u00e9\ud83d\ude00\/\q\n")", "é😀/\n"},
        {R"("never closed)", "never closed"},
        {"-2147483648", INT_MIN},
        {"tru", nullptr},
        {"[1, nope]", nullptr},
        {R"({"a" 1})", nullptr},
        {"[1, :2]", nullptr},
    };
    for (const auto& [json, value] : cases)
        EXPECT_TRUE(JsonUtility::Deserialize(json) == value) << json;
}

TEST(JsonReader, ThrowsOnBadNumbersAndOnTextThatEndsTooSoon)
{
    // Whole numbers must fit 32 bits: 2147483648 is one too many, while -2147483648 is read in the
    // test above. The 100,000 open brackets must end in the same exception and not use up the
    // stack.
    const std::string cases[] = {"",
                                 " ",
                                 "[1,",
                                 R"({"a":1)",
                                 R"({"a")",
                                 "-",
                                 "1e5",
                                 "2147483648",
                                 "1.2.3",
                                 R"("\u12")",
                                 std::string(100'000, '[')};
    // The cut keeps a failure message short for the case of 100,000 brackets.
    for (const std::string& json : cases)
        EXPECT_THROW(JsonUtility::Deserialize(json), JsonParseError) << json.substr(0, 20);
}

// Takes its own copy of the text and applies one to four random edits. The generator comes by
// reference, so each call carries the sequence on.
std::string Mutate(std::string text, std::mt19937& random)
{
    constexpr std::string_view PIECES[] = {"{", "}", "[", "]", ":", ",",    "\"",   "\\",   "\\u",     "\\ud83d",
                                           "-", ".", "e", " ", "9", "1e99", "true", "null", "\xF0\x9F"};
    for (auto edits = 1 + random() % 4; edits > 0; --edits) {
        // The end of the text is a valid position too. That suits all the edits below, and it
        // keeps the modulus above zero when the text has become empty.
        const std::size_t at = random() % (text.size() + 1);
        switch (random() % 8) {
        case 0: text.resize(at); break;
        case 1: text.erase(at, random() % 6); break;
        // Copies up to 12 characters from halfway to the position, which repeats pieces of
        // structure.
        case 2: text.insert(at, text.substr(at / 2, 12)); break;
        // Any byte may come in, so the text need not stay valid UTF-8. At the end this appends.
        case 3: text.replace(at, 1, 1, static_cast<char>(random())); break;
        // Rolls 4 to 7 land here, so half of the edits insert a piece that means something to a
        // JSON reader.
        default: text.insert(at, PIECES[random() % std::size(PIECES)]);
        }
    }
    return text;
}

TEST(JsonReader, ComesThroughSeededMutationsAndWhatItReadsIsWrittenAsValidJson)
{
    constexpr int MUTATIONS = 100'000;
    const std::string samples[] = {R"({"d":0.25,"tc":3,"so":"Portrait","vc":{"coins":-1.5e3},"ok":true})",
                                   R"([[],{},[1,[2,[null]]],false,"é\u00e9\n\""])", R"({"a":{"b":{"c":[{"d":""}]}}})"};
    // The standard fixes the output of mt19937 for a seed, so a failing text comes up again in the
    // next run.
    std::mt19937 random(20240309);
    int read = 0, refused = 0;
    for (int i = 0; i < MUTATIONS; ++i) {
        const std::string text = Mutate(samples[i % std::size(samples)], random);
        try {
            const Value value = JsonUtility::Deserialize(text);
            // Null does not count as read, because it is also the reader's answer to a broken
            // structure.
            read += !value.IsNull();
            // Another exception type would leave the loop and fail the test, as only
            // JsonParseError is caught.
            ASSERT_TRUE(engine::Json::Parse(JsonUtility::Serialize(value))) << text;
        } catch (const JsonParseError&) {
            ++refused;
        }
    }
    // Both ways out of the reader must have been well trodden.
    EXPECT_GT(read, MUTATIONS / 10);
    EXPECT_GT(refused, MUTATIONS / 10);
}

TEST(ValueUtility, RoundsTiesToEvenAndWritesFixedDecimals)
{
    // Both are exact ties, and the even neighbour wins: 2.5 goes down to 2, 3.5 up to 4.
    EXPECT_EQ(ValueUtility::RoundToDecimal(2.5, 0), 2);
    EXPECT_EQ(ValueUtility::RoundToDecimal(3.5, 0), 4);
    // 0.125 is an exact tie and goes to the even 0.12. 1.005f is stored slightly below 1.005 and
    // so gives 1.00. A small negative value that rounds to zero loses its sign.
    const std::tuple<float, int, std::string> cases[] = {{2.5f, 2, "2.50"},   {0.125f, 2, "0.12"},
                                                         {1.005f, 2, "1.00"}, {1.23456f, 3, "1.235"},
                                                         {12345, 0, "12345"}, {-0.001f, 2, "0.00"}};
    for (const auto& [value, decimals, text] : cases)
        EXPECT_EQ(ValueUtility::ToStringInvariant(value, decimals), text);
}

TEST(ValueUtility, MergesAndSortsMaps)
{
    Parameters map{{"b", 1}};
    // Add changes the map it is given, so the next call starts from b and a. An overwritten key
    // keeps its place.
    EXPECT_EQ(JsonUtility::Serialize(ValueUtility::Add(map, {{"a", 2}, {"b", 2}}, KeyClash::KeepExisting)),
              R"({"b":1,"a":2})");
    EXPECT_EQ(JsonUtility::Serialize(ValueUtility::Add(map, {{"c", 3}, {"b", 3}}, KeyClash::Overwrite)),
              R"({"b":3,"a":2,"c":3})");

    const Parameters::Entry entries[] = {{"Zed", 1}, {"ant", 2}, {"zed", 3}, {"ant", 4}};
    // Here Zed and zed are different keys, and the second ant replaces the value of the first.
    EXPECT_EQ(JsonUtility::Serialize(ValueUtility::ToDictionary(entries)), R"({"Zed":1,"ant":4,"zed":3})");
    // Under this order Zed and zed are the same key: the first spelling stays, with the last
    // value, 3.
    EXPECT_EQ(JsonUtility::Serialize(ValueUtility::ToSortedDictionary(entries, LessIgnoringCase)),
              R"({"ant":4,"Zed":3})");
}

} // namespace
} // namespace sdk
