#pragma once
// A small command-line reader: "--name value" options and "--flag" switches.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {

class CommandLine {
  public:
    // valueOptions take the next argument; switches stand alone. Anything else
    // is an error reported by error().
    CommandLine(int argc, char** argv, const std::set<std::string>& valueOptions,
                const std::set<std::string>& switches);
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    bool Has(const std::string& name) const { return values_.count(name) > 0; }
    std::string Get(const std::string& name, const std::string& def = "") const;
    std::optional<double> GetNumber(const std::string& name) const;

  private:
    std::map<std::string, std::string> values_;
    std::string error_;
};

}  // namespace engine
