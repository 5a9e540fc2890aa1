/*
 * Turns the options both programs share into checked values or an exit status. ReadCommon deals
 * with a parse error, --help and --version before CheckCommon runs. The first check that fails
 * there fills the error text, which Usage prints before giving status 2. An empty optional tells
 * the caller to go on; a value is what main returns. Some effects outlast the call: build
 * overrides, a created data folder and the console listener.
 */
#include "app/GameOptions.h"

#include <unistd.h>
#include <algorithm>
#include <climits>
#include <fstream>
#include <iostream>
#include <set>
#include <system_error>
#include <tuple>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/InputScript.h"
#include "game/common/LevelNumbers.h"
#include "game/shell/BuildOverrides.h"
#include "game/shell/GameVersion.h"

namespace app {

using engine::OptionSpec;
using engine::ValueKind;

// The two numbers in an entry are the bounds of its value, and a last true lets the option be
// repeated. The caller appends its own entries before parsing.
std::vector<OptionSpec> CommonOptions() {
    std::vector<OptionSpec> o = {
        {"help", {}},
        {"version", {}},
        {"verbose", {}},
        {"scene", {ValueKind::NonEmpty}},
        {"level", {ValueKind::Integer}, 1, INT_MAX},
        {"seconds", {ValueKind::Positive}, 0, kMaxSeconds},
        {"seed", {ValueKind::Unsigned64}},
        {"data-dir", {ValueKind::NonEmpty}},
        {"size", {ValueKind::Size}, 16, 16384},
        {"input", {ValueKind::NonEmpty}},
        {"events", {}},
        {"dump", {ValueKind::NonEmpty}, 0, 0, true},
    };
    // The override names join the table here so that parsing accepts what
    // BuildOverrides::FromCommandLine reads later.
    for (const std::string& name : game::BuildOverrides::ValueOptions())
        o.push_back({name, {ValueKind::NonEmpty}});
    for (const std::string& name : game::BuildOverrides::Switches()) o.push_back({name, {}});
    return o;
}

// Collapses consecutive numbers into ranges: 1, 2, 3, 61 becomes "1-3, 61", and the pair 4, 5
// becomes "4-5".
std::string ShippedLevels() {
    std::vector<int> levels;
    // With an error code, a folder that cannot be opened gives an empty list rather than an
    // exception.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(engine::App::assetsPath() / "scenes", ec)) {
        if (entry.path().extension() != ".json") continue;
        const int n = game::LevelNumbers::NumberOfScene(entry.path().stem().string());
        if (n > 0) levels.push_back(n);
    }
    // Directory order is unspecified, and the grouping below needs ascending numbers.
    std::sort(levels.begin(), levels.end());
    std::string out;
    for (size_t i = 0; i < levels.size();) {
        // j stops on the last number of the run that starts at i. For 1, 2, 3, 61 it goes from 0
        // to 2, and the next run starts at 3.
        size_t j = i;
        while (j + 1 < levels.size() && levels[j + 1] == levels[j] + 1) ++j;
        if (!out.empty()) out += ", ";
        out += std::to_string(levels[i]);
        if (j > i) out += "-" + std::to_string(levels[j]);
        i = j + 1;
    }
    return out;
}

bool CheckSceneName(const std::string& name, std::string& error) {
    // Neither '.' nor '/' passes, so a name cannot lead out of the scene folder. The plain ranges
    // keep the test independent of the locale.
    const bool plain = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-';
    });
    if (!plain) {
        error = "--scene needs the name of one of the game's scenes (letters, digits, '_', '-'), not '" +
                name + "'";
        return false;
    }
    if (!engine::SceneManager::Exists(name)) {
        error = "Unknown scene '" + name + "'";
        return false;
    }
    return true;
}

bool CheckDataDir(const std::filesystem::path& dir, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // The process id keeps two programs that check the same folder from sharing a probe file.
    const std::filesystem::path probe = dir / (".write_check_" + std::to_string(::getpid()));
    bool written = false;
    if (!ec) {
        std::ofstream out(probe);
        // The flush pushes the buffered bytes out, so a failed write shows here instead of being
        // lost when the stream closes.
        written = static_cast<bool>(out << "ok") && static_cast<bool>(out.flush());
    }
    // The stream has closed with its block. This call overwrites ec, so the verdict rests on
    // written alone.
    std::filesystem::remove(probe, ec);
    if (!written) {
        error = "--data-dir " + dir.string() + " cannot be written";
        return false;
    }
    return true;
}

namespace {

bool CheckCommon(const engine::CommandLine& cl, CommonChoices& out, std::string& error) {
    if (!game::BuildOverrides::FromCommandLine(cl, error)) return false;
    if (cl.Has("scene") && cl.Has("level")) {
        error = "--scene and --level cannot be used together";
        return false;
    }
    if (cl.Has("scene")) {
        out.scene = cl.Get("scene");
        if (!CheckSceneName(out.scene, error)) return false;
    }
    if (cl.Has("level")) {
        // The option's range of 1 to INT_MAX makes this cast lossless, and keeps 0 free to mean
        // that no level was given.
        out.level = static_cast<int>(cl.GetInteger("level", 0));
        out.scene = game::LevelNumbers::SceneName(out.level);
        if (!engine::SceneManager::Exists(out.scene)) {
            error = "there is no level " + std::to_string(out.level) + " (the levels are " + ShippedLevels() +
                    ")";
            return false;
        }
    }
    // The current value is passed as the fallback, so the default seed of 1 stays without --seed.
    out.seed = cl.GetUnsigned64("seed", out.seed);
    if (cl.Has("size")) std::tie(out.width, out.height) = engine::CommandLine::SizeOf(cl.Get("size"));
    out.verbose = cl.Has("verbose");
    // A script that cannot be used is a bad command line: nothing runs.
    if (cl.Has("input") && !engine::InputScript::Load(cl.Get("input"), error)) return false;
    if (cl.Has("data-dir")) {
        out.dataDir = cl.Get("data-dir");
        if (!CheckDataDir(out.dataDir, error)) return false;
    }
    // Last, so that a command line refused by a check above leaves the console as it was.
    if (!out.verbose) QuietConsole();
    return true;
}

}  // namespace

int Usage(const Program& program, const std::string& error) {
    if (!error.empty())
        std::cerr << program.name << ": " << error << " (see --help)\n";
    else
        std::cerr << program.usage;
    return 2;
}

std::optional<int> ReadCommon(const Program& program, const engine::CommandLine& cl, CommonChoices& out) {
    // A parse error wins over --help and --version, and none of the three touches out.
    if (!cl.ok()) return Usage(program, cl.error());
    if (cl.Has("help")) {
        std::cout << program.usage;
        return 0;
    }
    if (cl.Has("version")) {
        std::cout << program.name << " " << game::GameVersion() << "\n";
        return 0;
    }
    std::string error;
    if (!CheckCommon(cl, out, error)) return Usage(program, error);
    return std::nullopt;
}

engine::SessionOptions SessionChoices(const engine::CommandLine& cl) {
    engine::SessionOptions so;
    so.inputFile = cl.Get("input");
    so.events = cl.Has("events");
    // Each use of --dump gives its own list of values; the option takes one, so the first is the
    // path.
    for (const auto& values : cl.GetAll("dump")) so.dumps.push_back(values.front());
    return so;
}

void QuietConsole() {
    // Component lines go to the log file; the terminal shows what went wrong,
    // each distinct line once. The memory of lines shown is bounded.
    engine::Log::SetConsoleEnabled(false);
    engine::Log::AddListener([](engine::LogLevel level, const std::string& message, const std::string&) {
        static std::set<std::string> shown;
        constexpr size_t kRemembered = 4096;
        // Only the text is compared: a message shown as a warning is not shown again as an error.
        if (level == engine::LogLevel::Info || shown.count(message)) return;
        // A full memory is emptied at once, so after 4096 distinct lines an earlier one can appear
        // again.
        if (shown.size() >= kRemembered) shown.clear();
        shown.insert(message);
        std::cerr << (level == engine::LogLevel::Error ? "error: " : "warning: ") << message << "\n";
    });
}

}  // namespace app
