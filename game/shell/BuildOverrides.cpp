/*
 * Keeps one run's build options in a single static state and merges them into the configured
 * flags. FromCommandLine clears and fills that state, so it has to run before Apply for the
 * options to count.
 */
#include "game/shell/BuildOverrides.h"

#include "engine/platform/CommandLine.h"

namespace game {

namespace {
constexpr BUILDS_TYPE kEditions = BUILDS_TYPE::STANDART | BUILDS_TYPE::COLLECTION | BUILDS_TYPE::MARVOLY;
// Cleared from the configuration as soon as one option is given, then added back only on request.
constexpr BUILDS_TYPE kSwitched = BUILDS_TYPE::CHEATS | BUILDS_TYPE::MAP_CHEATS | BUILDS_TYPE::DEBUG_BUILD;
}  // namespace

BuildOverrides::State& BuildOverrides::Current() {
    static State s;
    return s;
}

const std::set<std::string>& BuildOverrides::ValueOptions() {
    static const std::set<std::string> names = {"edition"};
    return names;
}

const std::set<std::string>& BuildOverrides::Switches() {
    static const std::set<std::string> names = {"cheats", "debug"};
    return names;
}

const char* BuildOverrides::Usage() {
    return "[--edition standard|collector|publisher] [--cheats] [--debug]";
}

bool BuildOverrides::SetEdition(const std::string& name) {
    BUILDS_TYPE e;
    if (name == "standard")
        e = BUILDS_TYPE::STANDART;
    else if (name == "collector")
        e = BUILDS_TYPE::COLLECTION;
    else if (name == "publisher")
        e = BUILDS_TYPE::MARVOLY;
    else
        return false;
    Current().edition = e;
    Current().any = true;
    return true;
}

bool BuildOverrides::FromCommandLine(const engine::CommandLine& cl, std::string& error) {
    Clear();
    // Handled before the switches, so an unknown edition leaves the state cleared, with nothing
    // half applied.
    if (cl.Has("edition") && !SetEdition(cl.Get("edition"))) {
        error = "unknown edition \"" + cl.Get("edition") + "\" (expected standard, collector or publisher)";
        return false;
    }
    if (cl.Has("cheats")) SetCheats(true);
    if (cl.Has("debug")) SetDebug(true);
    return true;
}

BUILDS_TYPE BuildOverrides::Apply(BUILDS_TYPE configured) {
    const State& s = Current();
    // Separate from the values themselves: SetCheats(false) also sets it, and so removes
    // configured cheats.
    if (!s.any) return configured;
    BUILDS_TYPE flags = configured & ~(kEditions | kSwitched);
    // With COLLECTION and CHEATS configured and only --debug given, the result is COLLECTION with
    // DEBUG_BUILD: the edition carries over, the cheats do not.
    flags = flags | (s.edition ? *s.edition : configured & kEditions);
    if (s.cheats) flags = flags | BUILDS_TYPE::CHEATS | BUILDS_TYPE::MAP_CHEATS;
    if (s.debug) flags = flags | BUILDS_TYPE::DEBUG_BUILD;
    return flags;
}

}  // namespace game
