#pragma once
// The programs' command-line reader. Every option is declared with the kind
// of each value it takes, and every value is checked as it is read: numbers
// are written in plain decimal and lie in their range, texts that must name
// something are not empty, a value never starts with "--" (so an option left
// without its value does not swallow the next option), and an option that is
// not declared repeatable may be given once. The first problem found is the
// error, one line naming the option.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class ValueKind {
    Text,         // anything
    NonEmpty,     // any text but ""
    Integer,      // decimal whole number within [min, max]
    Unsigned64,   // decimal whole number from 0 to 2^64 - 1
    Positive,     // finite decimal number above 0, at most max
    NonNegative,  // finite decimal number from 0, at most max
    Size,         // WIDTHxHEIGHT, each side within [min, max]
    Png,          // a file name ending in ".png"
};

struct OptionSpec {
    std::string name;               // without the leading "--"
    std::vector<ValueKind> values;  // empty: a switch
    double min = 0, max = 0;        // for Integer, Positive, NonNegative and Size
    bool repeatable = false;
};

// Strict number readers, also used for numbers in script files. Nothing but
// the number may be in the text.
std::optional<int64_t> ParseInteger(std::string_view text, int64_t min, int64_t max);
std::optional<uint64_t> ParseUnsigned64(std::string_view text);
std::optional<double> ParseFinite(std::string_view text);

class CommandLine {
  public:
    CommandLine(int argc, char** argv, const std::vector<OptionSpec>& options);
    // Options of free text and switches only.
    CommandLine(int argc, char** argv, const std::set<std::string>& textOptions,
                const std::set<std::string>& switches);
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    bool Has(const std::string& name) const { return values_.count(name) > 0; }
    // The first value of an option.
    std::string Get(const std::string& name, const std::string& def = "") const;
    // Every occurrence of a repeatable option, each with its values.
    std::vector<std::vector<std::string>> GetAll(const std::string& name) const;
    // Typed first values; the defaults when the option is absent. The values
    // were checked when read.
    int64_t GetInteger(const std::string& name, int64_t def) const;
    uint64_t GetUnsigned64(const std::string& name, uint64_t def) const;
    double GetNumber(const std::string& name, double def) const;
    // A Size value as width and height.
    static std::pair<int, int> SizeOf(const std::string& text);

    // Switches and plain text options for the declared names.
    static std::vector<OptionSpec> Texts(const std::set<std::string>& names);
    static std::vector<OptionSpec> Switches(const std::set<std::string>& names);

  private:
    bool Check(const OptionSpec& known, ValueKind kind, const std::string& value);
    std::map<std::string, std::vector<std::vector<std::string>>> values_;
    std::string error_;
};

}  // namespace engine
