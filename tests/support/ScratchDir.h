#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"

namespace thc_test {

// An empty folder of the test's own, gone again when the test ends. The name
// carries the process id, so tests running side by side never share one.
class ScratchDir {
  public:
    explicit ScratchDir(const std::string& tag)
        : path_(std::filesystem::temp_directory_path() / ("thc_" + tag + "_" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// Options for an engine that keeps its saves, preferences and log in `dir`.
inline engine::EngineOptions EngineIn(const ScratchDir& dir, uint64_t seed = 1) {
    engine::EngineOptions options;
    options.seed = seed;
    options.dataDir = dir.path();
    return options;
}

}  // namespace thc_test
