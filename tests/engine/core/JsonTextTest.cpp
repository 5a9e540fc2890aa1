// Asset files' JSON text: the quick reader must build exactly the tree, and
// refuse exactly the texts, that nlohmann's parser does, number kinds
// included, since loaders and the state checksum see the difference.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/JsonText.h"

using engine::Json;
using engine::ParseJsonText;

namespace {

// Same shape, same kinds of value (unsigned, signed, double) and the same
// values; nlohmann's == alone takes 1 and 1.0 for one value.
::testing::AssertionResult SameTree(const Json& a, const Json& b, const std::string& at = "") {
    if (a.type() != b.type())
        return ::testing::AssertionFailure()
               << "kind differs at '" << at << "': " << a.dump() << " vs " << b.dump();
    if (a.is_object()) {
        if (a.size() != b.size()) return ::testing::AssertionFailure() << "size differs at '" << at << "'";
        for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
            if (ia.key() != ib.key()) return ::testing::AssertionFailure() << "keys differ at '" << at << "'";
            if (auto r = SameTree(*ia, *ib, at + "/" + ia.key()); !r) return r;
        }
        return ::testing::AssertionSuccess();
    }
    if (a.is_array()) {
        if (a.size() != b.size()) return ::testing::AssertionFailure() << "size differs at '" << at << "'";
        for (size_t i = 0; i < a.size(); ++i)
            if (auto r = SameTree(a[i], b[i], at + "/" + std::to_string(i)); !r) return r;
        return ::testing::AssertionSuccess();
    }
    if (a.is_number_float() ? a.get<double>() != b.get<double>() ||
                                  std::signbit(a.get<double>()) != std::signbit(b.get<double>())
                            : a != b)
        return ::testing::AssertionFailure()
               << "value differs at '" << at << "': " << a.dump() << " vs " << b.dump();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult ReadsAsNlohmann(const std::string& text) {
    Json ours = ParseJsonText(text);
    Json theirs = Json::parse(text, nullptr, false, true);
    if (ours.is_discarded() || theirs.is_discarded()) {
        if (ours.is_discarded() == theirs.is_discarded()) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << (ours.is_discarded() ? "refused" : "accepted") << " \"" << text << "\"";
    }
    return SameTree(ours, theirs);
}

TEST(JsonText, ReadsEveryShippedJsonFileAsNlohmannDoes) {
    int files = 0;
    for (auto& e : std::filesystem::recursive_directory_iterator(THC_ASSETS_DIR)) {
        if (!e.is_regular_file() || e.path().extension() != ".json") continue;
        auto text = engine::ReadFile(e.path());
        ASSERT_TRUE(text) << e.path();
        EXPECT_TRUE(ReadsAsNlohmann(*text)) << e.path();
        ++files;
    }
    EXPECT_GT(files, 100);
}

TEST(JsonText, ValuesAndFaultsAsNlohmann) {
    const char* texts[] = {
        // values of every kind, and how numbers are typed
        R"({"a": 1, "b": -1, "c": -0, "d": 1.5, "e": -0.0, "f": 1e3, "g": 2E-2, "h": 0.1})",
        R"([18446744073709551615, 18446744073709551616, -9223372036854775808, -9223372036854775809])",
        R"([1e308, 1e309, 1e-400, 4.9e-324, 123456789012345678901234567890.5])",
        R"({"t": true, "f": false, "n": null, "o": {}, "l": [], "nested": [[[{"x": [1]}]]]})",
        // texts and escapes
        R"(["", "plain", "q\"b\\s\/e\b\f\n\r\t", "\u00e9", "\ud83d\ude00", "café"])",
        "[\"\xff\"]",
        // UTF-8: two, three and four bytes; overlong, surrogate, beyond
        // U+10FFFF, cut short, a lone continuation byte
        "[\"\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80 \xf4\x8f\xbf\xbf\"]",
        "[\"\xc0\x80\"]",
        "[\"\xe0\x80\x80\"]",
        "[\"\xed\xa0\x80\"]",
        "[\"\xf4\x90\x80\x80\"]",
        "[\"\xe2\x82\"]",
        "[\"\x80\"]",
        "[\"a\x01\"]",
        R"(["\x"])",
        R"(["\u12"])",
        // the last of repeated keys wins; keys come out in order
        R"({"k": 1, "a": 2, "k": [3]})",
        // comments and whitespace
        "// head\n{ /* inner */ \"a\" : [ 1 , 2 ] // tail\r}\n/* end */",
        "{\"a\": 1} // no newline at the end",
        "{\"a\": 1} /* not closed",
        "{\"a\": 1} /",
        "\xef\xbb\xbf{\"bom\": 1}",
        // faults
        "",
        "   ",
        "{",
        "[1, 2",
        "[1, 2,]",
        "{\"a\": 1,}",
        "{\"a\" 1}",
        "{a: 1}",
        "[01]",
        "[1.]",
        "[.5]",
        "[-]",
        "[1e]",
        "[+1]",
        "[tru]",
        "[nul]",
        "{\"a\": 1} {\"b\": 2}",
        "[\"unterminated]",
        "[\"tab\tin text\"]",
    };
    for (const char* t : texts) EXPECT_TRUE(ReadsAsNlohmann(t)) << t;
    EXPECT_TRUE(ReadsAsNlohmann(std::string("[1]\0", 4)));
    EXPECT_TRUE(ReadsAsNlohmann(std::string("[\"a\0b\"]", 7)));
}

TEST(JsonText, DeepNestingIsReadWhole) {
    std::string deep = std::string(2000, '[') + "1" + std::string(2000, ']');
    EXPECT_TRUE(ReadsAsNlohmann(deep));
    EXPECT_TRUE(ReadsAsNlohmann(std::string(2000, '[') + std::string(1999, ']')));
}

}  // namespace
