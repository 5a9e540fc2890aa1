#pragma once
// The executables' --edition, --cheats and --debug options: for one run they
// replace the build flags of the configuration asset.
#include <optional>
#include <set>
#include <string>

#include "game/common/BuildTypes.h"

namespace engine {
class CommandLine;
}

namespace game {

class BuildOverrides {
  public:
    // Names to hand to the command-line reader.
    static const std::set<std::string>& ValueOptions();  // "edition"
    static const std::set<std::string>& Switches();      // "cheats", "debug"
    static const char* Usage();

    // Reads the options; false with a message for an unknown edition.
    static bool FromCommandLine(const engine::CommandLine& cl, std::string& error);
    // "standard", "collector" or "publisher"; false for anything else.
    static bool SetEdition(const std::string& name);
    static void SetCheats(bool on) {
        Current().cheats = on;
        Current().any = true;
    }
    static void SetDebug(bool on) {
        Current().debug = on;
        Current().any = true;
    }
    static void Clear() { Current() = {}; }

    // The flags of this run: the configured ones when no option was given;
    // otherwise the edition (given, or the configured one), the gameplay and
    // map cheats exactly when asked for, the debug build exactly when asked for.
    static BUILDS_TYPE Apply(BUILDS_TYPE configured);

  private:
    struct State {
        std::optional<BUILDS_TYPE> edition;
        bool cheats = false, debug = false, any = false;
    };
    static State& Current();
};

}  // namespace game
