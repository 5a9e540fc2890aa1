#pragma once
// The command line both programs share: the options they both take and the
// checks that need the game (a scene or level that exists, a data folder
// that can be written). Each program adds its own options to the table.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/CommandLine.h"
#include "engine/platform/Session.h"

namespace app {

// Game seconds a run may be asked to last at most.
constexpr double kMaxSeconds = 1e6;

std::vector<engine::OptionSpec> CommonOptions();

struct CommonChoices {
    std::string scene;  // from --scene or --level; "" when neither
    int level = 0;      // --level N; 0 without
    uint64_t seed = 1;
    std::filesystem::path dataDir;
    int width = 1280, height = 720;
    bool verbose = false;
};

// A program's name and usage text, for its messages.
struct Program {
    const char* name;
    const char* usage;
};
// One line saying what is wrong with the command line (exit status 2); with
// no error at all, the usage.
int Usage(const Program& program, const std::string& error);
// The shared start of both programs: --help prints the usage (exit status
// 0), a bad command line one line (2); otherwise reads the shared options
// into out, applies --edition, --cheats and --debug, and gives nothing.
std::optional<int> ReadCommon(const Program& program, const engine::CommandLine& cl, CommonChoices& out);
// --input, --events and --dump.
engine::SessionOptions SessionChoices(const engine::CommandLine& cl);

// Scenes come from the game's scene folder only: a plain name of letters,
// digits, '_' and '-' that the folder (or a scene built in code) holds.
bool CheckSceneName(const std::string& name, std::string& error);
// A data folder that exists, or can be made, and takes a file.
bool CheckDataDir(const std::filesystem::path& dir, std::string& error);
// The terminal shows warnings and errors only, each once (--verbose shows
// every line).
void QuietConsole();
// "1-10, 61": the shipped levels, for messages.
std::string ShippedLevels();

}  // namespace app
