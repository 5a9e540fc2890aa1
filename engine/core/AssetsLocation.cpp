/*
 * Takes the first usable of the environment override, a folder found from the running program's
 * own path, and the source folder; a failed lookup counts as absent instead of throwing.
 */
#include "engine/core/AssetsLocation.h"

#include <cstdlib>
#include <system_error>

namespace engine {

std::filesystem::path FindAssets(const std::filesystem::path& override, const std::filesystem::path& program,
                                 const std::filesystem::path& sourceFolder) {
    if (!override.empty()) return override;
    std::error_code ec;
    if (!program.empty()) {
        // For /opt/game/bin/play the parent is /opt/game/bin, so this normalises to
        // /opt/game/share/threehearts.
        const std::filesystem::path installed = program.parent_path() / ".." / "share" / "threehearts";
        if (std::filesystem::is_directory(installed / "scenes", ec)) return installed.lexically_normal();
    }
    return sourceFolder;
}

std::filesystem::path DefaultAssetsPath() {
    const char* env = std::getenv("THC_ASSETS");
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    return FindAssets(env ? std::filesystem::path(env) : std::filesystem::path(),
                      ec ? std::filesystem::path() : program, THC_ASSETS_DIR);
}

}  // namespace engine
