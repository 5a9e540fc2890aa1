/*
 * Reads argv from left to right, matches each "--name" against the declared options, and stores
 * its values as text once Check has accepted them. Parsing stops at the first problem, whose
 * message in error_ makes ok() false; options stored before it stay in values_. The typed getters
 * parse the stored text again with the same strict readers that Check uses, so nothing but strings
 * is kept. Those readers take the whole text or nothing, and report failure as an empty optional.
 */
#include "engine/platform/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace engine {

namespace {

// Empty text is refused here, which also makes a lone "-" fail in ParseInteger once the sign has
// been cut off.
bool AllDigits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

std::string Number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}

// The length test refuses a bare ".png", which has no name before the ending. Case is folded for
// ASCII letters only, so "a.PNG" passes.
bool EndsWithPng(std::string_view text) {
    if (text.size() <= 4) return false;
    std::string end(text.substr(text.size() - 4));
    for (char& c : end) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return end == ".png";
}

}  // namespace

// The digit check refuses a leading plus, spaces and trailing letters. from_chars reads a minus
// itself, so it gets the whole text, and it reports a number too large for int64_t through ec
// instead of wrapping.
std::optional<int64_t> ParseInteger(std::string_view text, int64_t min, int64_t max) {
    const bool negative = !text.empty() && text[0] == '-';
    if (!AllDigits(negative ? text.substr(1) : text)) return std::nullopt;
    int64_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < min || v > max) return std::nullopt;
    return v;
}

// With no sign let through, "-1" fails here and cannot wrap to a huge value; 18446744073709551616,
// one past the largest, fails through ec.
std::optional<uint64_t> ParseUnsigned64(std::string_view text) {
    if (!AllDigits(text)) return std::nullopt;
    uint64_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

std::optional<double> ParseFinite(std::string_view text) {
    // Plain decimals only: digits, one point, an optional exponent; no sign
    // but a leading minus, no hexadecimal, no "inf" or "nan".
    if (text.empty()) return std::nullopt;
    // This filter only limits the characters, their order is left to from_chars: "1.2.3" passes
    // here, but reading stops after "1.2" and the end check refuses it. A leading plus passes too
    // and is then refused by from_chars.
    for (char c : text)
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == 'e' || c == 'E' || c == '+'))
            return std::nullopt;
    double v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

CommandLine::CommandLine(int argc, char** argv, const std::vector<OptionSpec>& options) {
    for (int i = 1; i < argc && ok(); ++i) {
        std::string a = argv[i];
        // rfind with position 0 tests just the start of the text. A bare "--" has no name and
        // counts as unexpected.
        if (a.rfind("--", 0) != 0 || a.size() == 2) {
            error_ = "unexpected argument '" + a + "'";
            return;
        }
        std::string name = a.substr(2);
        std::optional<std::string> inlineValue;
        // The split is at the first '=', so "--name=a=b" gives the value "a=b". "--name=" gives an
        // empty value, which is not the same as no inline value.
        if (size_t eq = name.find('='); eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        const OptionSpec* known = nullptr;
        // The search runs on after a match, so the last declaration of a name wins.
        for (const OptionSpec& o : options)
            if (o.name == name) known = &o;
        if (!known) {
            error_ = "unknown option '--" + name + "'";
            return;
        }
        // An option enters values_ only after all its values have passed, so this sees earlier
        // occurrences and not the current one.
        if (Has(name) && !known->repeatable) {
            error_ = "--" + name + " is given more than once";
            return;
        }
        if (known->values.empty() && inlineValue) {
            error_ = "--" + name + " takes no value";
            return;
        }
        if (inlineValue && known->values.size() != 1) {
            error_ = "--" + name + " needs its values as separate arguments";
            return;
        }
        std::vector<std::string> got;
        // A switch has no kinds, so the loop is skipped and got stays empty.
        for (ValueKind kind : known->values) {
            std::string value;
            if (inlineValue) {
                value = *inlineValue;
            } else if (i + 1 < argc && std::string_view(argv[i + 1]).rfind("--", 0) != 0) {
                // Moving i on consumes the value, so the outer loop does not take it for an
                // option. A single dash is allowed, which lets "-5" through as a value.
                value = argv[++i];
            } else {
                error_ = "--" + name + " needs " +
                         (known->values.size() == 1 ? std::string("a value")
                                                    : std::to_string(known->values.size()) + " values");
                return;
            }
            if (!Check(*known, kind, value)) return;
            got.push_back(std::move(value));
        }
        // Each occurrence adds one list, even an empty one for a switch. Has therefore finds
        // switches too, and Get can rely on a stored name having a first occurrence.
        values_[name].push_back(std::move(got));
    }
}

CommandLine::CommandLine(int argc, char** argv, const std::set<std::string>& textOptions,
                         const std::set<std::string>& switches)
    : CommandLine(argc, argv, [&] {
          // Switches come after the texts, so a name in both sets is taken as a switch by the
          // search for the last match.
          std::vector<OptionSpec> list = Texts(textOptions);
          for (OptionSpec& s : Switches(switches)) list.push_back(std::move(s));
          return list;
      }()) {}

bool CommandLine::Check(const OptionSpec& known, ValueKind kind, const std::string& value) {
    const std::string option = "--" + known.name;
    const std::string given = ", not '" + value + "'";
    // Returns false so that each case can be written as "valid or fail"; the message is set only
    // when the test on the left fails.
    auto fail = [&](const std::string& why) {
        error_ = option + " needs " + why + given;
        return false;
    };
    switch (kind) {
        case ValueKind::Text:
            return true;
        case ValueKind::NonEmpty:
            return !value.empty() || fail("a value");
        case ValueKind::Integer:
            // The test is whether a number was read, not its value, so "0" passes when the range
            // includes it.
            return ParseInteger(value, static_cast<int64_t>(known.min), static_cast<int64_t>(known.max)) ||
                   fail("a whole number from " + Number(known.min) + " to " + Number(known.max));
        case ValueKind::Unsigned64:
            return ParseUnsigned64(value) || fail("a whole number from 0 to 18446744073709551615");
        case ValueKind::Positive: {
            auto v = ParseFinite(value);
            return (v && *v > 0 && *v <= known.max) || fail("a number above 0, at most " + Number(known.max));
        }
        case ValueKind::NonNegative: {
            auto v = ParseFinite(value);
            return (v && *v >= 0 && *v <= known.max) || fail("a number from 0 to " + Number(known.max));
        }
        case ValueKind::Size: {
            // "1280x720" splits at index 4 into "1280" and "720". Without an x the width is empty
            // and the height is not tried, so x + 1 is never computed from npos. "1280x720x2"
            // fails because "720x2" is not all digits.
            const size_t x = value.find_first_of("xX");
            const auto w = x == std::string::npos ? std::nullopt
                                                  : ParseInteger(std::string_view(value).substr(0, x),
                                                                 static_cast<int64_t>(known.min),
                                                                 static_cast<int64_t>(known.max));
            const auto h = w ? ParseInteger(std::string_view(value).substr(x + 1),
                                            static_cast<int64_t>(known.min), static_cast<int64_t>(known.max))
                             : std::nullopt;
            return h || fail("WIDTHxHEIGHT with sides from " + Number(known.min) + " to " +
                             Number(known.max) + ", for example 1280x720");
        }
        case ValueKind::Png:
            return EndsWithPng(value) || fail("a file name ending in .png");
    }
    return true;
}

// A switch that was given has no first value, so it yields def just as an absent option does; Has
// tells the two apart.
std::string CommandLine::Get(const std::string& name, const std::string& def) const {
    auto it = values_.find(name);
    return it == values_.end() || it->second.front().empty() ? def : it->second.front().front();
}

std::vector<std::vector<std::string>> CommandLine::GetAll(const std::string& name) const {
    auto it = values_.find(name);
    return it == values_.end() ? std::vector<std::vector<std::string>>{} : it->second;
}

// The full int64_t range is used because the option's own limits were applied in Check. Text that
// is no whole number, possible for an option declared as Text, gives def.
int64_t CommandLine::GetInteger(const std::string& name, int64_t def) const {
    return Has(name) ? ParseInteger(Get(name), INT64_MIN, INT64_MAX).value_or(def) : def;
}

uint64_t CommandLine::GetUnsigned64(const std::string& name, uint64_t def) const {
    return Has(name) ? ParseUnsigned64(Get(name)).value_or(def) : def;
}

double CommandLine::GetNumber(const std::string& name, double def) const {
    return Has(name) ? ParseFinite(Get(name)).value_or(def) : def;
}

// Each side falls back to 0 on its own: "1280xabc" gives {1280, 0}. The INT32_MAX limit keeps the
// casts to int from losing digits.
std::pair<int, int> CommandLine::SizeOf(const std::string& text) {
    const size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return {0, 0};
    auto w = ParseInteger(std::string_view(text).substr(0, x), 0, INT32_MAX);
    auto h = ParseInteger(std::string_view(text).substr(x + 1), 0, INT32_MAX);
    return {static_cast<int>(w.value_or(0)), static_cast<int>(h.value_or(0))};
}

std::vector<OptionSpec> CommandLine::Texts(const std::set<std::string>& names) {
    std::vector<OptionSpec> list;
    for (const std::string& n : names) list.push_back({n, {ValueKind::Text}});
    return list;
}

std::vector<OptionSpec> CommandLine::Switches(const std::set<std::string>& names) {
    std::vector<OptionSpec> list;
    for (const std::string& n : names) list.push_back({n, {}});
    return list;
}

}  // namespace engine
