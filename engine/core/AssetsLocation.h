#pragma once
// Where the shipped data folder is. An installed game keeps its assets in
// ../share/threehearts beside its bin folder; a build tree uses the source
// folder it was built from; THC_ASSETS in the environment overrides both.
#include <filesystem>

namespace engine {

// The folder, checked in that order: $THC_ASSETS when set and not empty, the
// installed folder when it holds scenes, else the build's source folder.
std::filesystem::path DefaultAssetsPath();

// The same rule with its inputs given, for tests: the override (empty when
// unset), the running program's path, and the build's source folder.
std::filesystem::path FindAssets(const std::filesystem::path& override, const std::filesystem::path& program,
                                 const std::filesystem::path& sourceFolder);

}  // namespace engine
