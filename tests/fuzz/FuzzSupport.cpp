/*
 * Gives the fuzz harnesses files on disk, engine options and a silent console. The folder made by
 * Scratch on first use is shared: WriteScratch resolves names against it, and Options places the
 * engine's data below it.
 */
#include "FuzzSupport.h"

#include <unistd.h>

#include <fstream>

#include "engine/core/Log.h"

namespace thc_fuzz {

const std::filesystem::path& Scratch() {
    // The process id in the name keeps fuzzers running side by side from overwriting each other's
    // inputs.
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("thc_fuzz_" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

void WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::filesystem::path WriteScratch(const std::string& name, std::string_view bytes) {
    auto path = Scratch() / name;
    WriteBytes(path, bytes);
    return path;
}

engine::EngineOptions Options() {
    engine::EngineOptions o;
    o.seed = 1;
    o.dataDir = Scratch() / "data";
    return o;
}

void Quiet() {
    engine::Log::SetConsoleEnabled(false);
}

}  // namespace thc_fuzz
