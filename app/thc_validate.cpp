// thc-validate: checks level and prefab files against what the game relies
// on. With no file named it checks every shipped scene and prefab and the
// shared data assets. Prints one line per problem ("file: object: field:
// problem") and exits 1 when there is any; otherwise prints a summary and
// exits 0.
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "game/validation/Validator.h"

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    namespace v = game::validation;
    std::vector<fs::path> files;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << "usage: thc-validate [--assets DIR] [FILES...]\n"
                         "  checks the named scene and prefab files, or all of the assets folder's\n";
            return 0;
        }
        if (arg == "--assets" && i + 1 < argc) {
            engine::App::SetAssetsPath(fs::absolute(argv[++i]));
            continue;
        }
        if (arg.rfind('-', 0) == 0) {
            std::cerr << "thc-validate: unknown option " << arg << "\n";
            return 2;
        }
        std::error_code ec;
        fs::path file = fs::absolute(arg, ec);
        if (!fs::is_regular_file(file, ec)) {
            std::cerr << "thc-validate: no file " << arg << "\n";
            return 2;
        }
        files.push_back(file);
    }
    // Assets name each other relative to the assets folder, so a file is checked from inside it.
    for (const fs::path& file : files) {
        std::error_code ec;
        const fs::path inside = fs::weakly_canonical(file, ec).lexically_relative(
            fs::weakly_canonical(engine::App::assetsPath(), ec));
        if (inside.empty() || *inside.begin() == "..") {
            std::cerr << "thc-validate: " << file.string() << " is not inside the assets folder "
                      << engine::App::assetsPath().string() << " (name another with --assets)\n";
            return 2;
        }
    }
    // Problems are reported here, each once; the loaders' own warnings would repeat them.
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    const auto started = std::chrono::steady_clock::now();
    v::Problems problems;
    const bool all = files.empty();
    if (all) {
        files = v::ShippedDataFiles();
        v::CheckSharedData(problems);
    }
    int checked = 0, levels = 0;
    for (const fs::path& file : files) {
        v::Checked what = v::ValidateFile(file, problems);
        checked += what != v::Checked::Nothing;
        levels += what == v::Checked::Level;
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    for (const v::Problem& p : problems) std::cout << p.Line() << "\n";
    const std::string found =
        problems.empty() ? "no problems" : std::to_string(problems.size()) + " problems";
    std::printf("thc-validate: %zu files read, %d scenes and prefabs checked, %d levels: %s (%.0f ms)\n",
                files.size(), checked, levels, found.c_str(), ms);
    return problems.empty() ? 0 : 1;
}
