#pragma once
// File helpers. Everything the game writes goes through WriteFileAtomic, so a
// crash mid-write never leaves a torn file behind.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace engine {

std::optional<std::string> ReadFile(const std::filesystem::path& path);

// A file's bytes mapped read-only into memory: only the pages a reader
// touches are read from the disk, so a header at the start or a page at the
// end of a large file costs little.
class MappedFile {
  public:
    explicit MappedFile(const std::filesystem::path& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    // False when the file cannot be opened or mapped.
    bool ok() const { return ok_; }
    std::string_view bytes() const { return {static_cast<const char*>(data_), size_}; }

  private:
    void* data_ = nullptr;
    size_t size_ = 0;
    bool ok_ = false;
};
// Writes into a temporary file in the same folder, flushes it and renames it
// over the target. Creates missing folders. Returns false (and logs) on failure.
bool WriteFileAtomic(const std::filesystem::path& path, const std::string& data);
// Raised after WriteFileAtomic has put a file in place, with its path.
Event<const std::filesystem::path&>& FileWritten();

}  // namespace engine
