#pragma once
// File helpers. Everything the game writes goes through WriteFileAtomic, so a
// crash mid-write never leaves a torn file behind.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

std::optional<std::string> ReadFile(const std::filesystem::path& path);
// Writes into a temporary file in the same folder, flushes it and renames it
// over the target. Creates missing folders. Returns false (and logs) on failure.
bool WriteFileAtomic(const std::filesystem::path& path, const std::string& data);

}  // namespace engine
