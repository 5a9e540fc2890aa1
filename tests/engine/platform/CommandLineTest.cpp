// The command-line reader: values checked by kind as they are read.
#include "engine/platform/CommandLine.h"

#include <gtest/gtest.h>

namespace {

using engine::ValueKind;

// The two numbers are the inclusive limits of a numeric value: 1 to 10 for count, 0 to 100 for
// shot. The last flag lets an option be given more than once, which only shot may. Shot takes two
// values, each checked by its own kind.
const std::vector<engine::OptionSpec> kOptions = {
    {"go", {}},
    {"name", {ValueKind::NonEmpty}},
    {"count", {ValueKind::Integer}, 1, 10},
    {"seed", {ValueKind::Unsigned64}},
    {"shot", {ValueKind::NonNegative, ValueKind::Png}, 0, 100, true},
};

// Puts a program name in front, as in a real argv, because the reader starts after it. The
// pointers lead into args, which ends with this function, so they are collected only after the
// insert and the result must not depend on them later.
engine::CommandLine Read(std::vector<std::string> args) {
    args.insert(args.begin(), "prog");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    return engine::CommandLine(static_cast<int>(argv.size()), argv.data(), kOptions);
}

TEST(CommandLine, ReadsEachKindOfValue) {
    // Covers both ways of writing a value, the upper limit of count, the largest 64-bit number,
    // which no signed type of that size holds, and an ending in capitals.
    auto cl = Read({"--go", "--name=Ann", "--count", "10", "--seed", "18446744073709551615", "--shot", "0",
                    "a.png", "--shot", "2.5", "b.PNG"});
    ASSERT_TRUE(cl.ok()) << cl.error();
    EXPECT_TRUE(cl.Has("go"));
    EXPECT_EQ(cl.Get("name"), "Ann");
    EXPECT_EQ(cl.GetInteger("count", 0), 10);
    EXPECT_EQ(cl.GetUnsigned64("seed", 0), UINT64_MAX);
    const auto shots = cl.GetAll("shot");
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[1], (std::vector<std::string>{"2.5", "b.PNG"}));
    // An option that was not given returns the caller's fallback.
    EXPECT_EQ(cl.GetInteger("missing", -1), -1);
}

TEST(CommandLine, StrictNumbers) {
    EXPECT_EQ(engine::ParseInteger("-12", -20, 0), -12);
    // The whole text has to be a number: signs with no digits, spaces, other notations and values
    // beyond 64 bits are refused, even with the widest limits.
    for (const char* bad : {"3.5", "0x10", "1e3", "+4", " 4", "4 ", "", "-", "99999999999999999999"})
        EXPECT_FALSE(engine::ParseInteger(bad, INT64_MIN, INT64_MAX)) << bad;
    EXPECT_EQ(engine::ParseFinite("2.5e-1"), 0.25);
    // 1e400 is well formed but larger than a double can hold, so it is refused like the named
    // infinities.
    for (const char* bad : {"inf", "nan", "1e400", "0x1p3", "1,5", "", "."})
        EXPECT_FALSE(engine::ParseFinite(bad)) << bad;
    EXPECT_FALSE(engine::ParseUnsigned64("-1"));
}

TEST(CommandLine, TheFirstProblemIsTheError) {
    const struct {
        // In the second case "--go" follows "--name" and is read as an option, not as the missing
        // value.
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"--name"}, "--name needs a value"},
        {{"--name", "--go"}, "--name needs a value"},
        {{"--shot", "1", "--go"}, "--shot needs 2 values"},
        {{"--shot=1"}, "--shot needs its values as separate arguments"},
        {{"--go=1"}, "--go takes no value"},
        {{"--go", "--go"}, "--go is given more than once"},
        {{"--count", "11"}, "--count needs a whole number from 1 to 10, not '11'"},
        {{"--shot", "1", "a.jpg"}, "--shot needs a file name ending in .png, not 'a.jpg'"},
        {{"--shot", "101", "a.png"}, "--shot needs a number from 0 to 100, not '101'"},
        {{"--", "x"}, "unexpected argument '--'"},
        {{"--what"}, "unknown option '--what'"},
    };
    for (const auto& c : cases) {
        auto cl = Read(c.args);
        EXPECT_FALSE(cl.ok()) << c.error;
        EXPECT_EQ(cl.error(), c.error);
    }
}

}  // namespace
