#include "engine/platform/CommandLine.h"

#include <cstdlib>

namespace engine {

CommandLine::CommandLine(int argc, char** argv, const std::set<std::string>& valueOptions,
                         const std::set<std::string>& switches) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a.rfind("--", 0) != 0) {
            error_ = "unexpected argument '" + a + "'";
            return;
        }
        std::string name = a.substr(2);
        if (size_t eq = name.find('='); eq != std::string::npos) {
            std::string v = name.substr(eq + 1);
            name = name.substr(0, eq);
            if (!valueOptions.count(name)) {
                error_ = "unknown option '--" + name + "'";
                return;
            }
            values_[name] = v;
        } else if (valueOptions.count(name)) {
            if (i + 1 >= argc) {
                error_ = "option '--" + name + "' needs a value";
                return;
            }
            values_[name] = argv[++i];
        } else if (switches.count(name)) {
            values_[name] = "1";
        } else {
            error_ = "unknown option '--" + name + "'";
            return;
        }
    }
}

std::string CommandLine::Get(const std::string& name, const std::string& def) const {
    auto it = values_.find(name);
    return it == values_.end() ? def : it->second;
}

std::optional<double> CommandLine::GetNumber(const std::string& name) const {
    auto it = values_.find(name);
    if (it == values_.end()) return std::nullopt;
    char* end = nullptr;
    double v = std::strtod(it->second.c_str(), &end);
    if (end == it->second.c_str() || *end) return std::nullopt;
    return v;
}

}  // namespace engine
