/*
 * Reads a whole string table file into memory without parsing it, and on failure returns null with
 * a message that says why.
 */
#include "game/text/StringTableAsset.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/Files.h"

namespace game {

std::shared_ptr<StringTableAsset> StringTableAsset::LoadAsset(const std::filesystem::path& file,
                                                              std::string& error) {
    auto bytes = engine::ReadFile(file);
    if (!bytes) {
        std::error_code ec;
        const bool folder = std::filesystem::is_directory(file, ec);
        // ReadFile gives no reason, so the file is opened again just to find one. errno is used
        // only when this fopen has failed; if it succeeds, the earlier failure is put down to
        // reading.
        std::FILE* f = folder ? nullptr : std::fopen(file.c_str(), "rb");
        const std::string reason = folder ? "it is a folder" : f ? "a read failed" : std::strerror(errno);
        if (f) std::fclose(f);
        error = engine::Assets::Relative(file) + ": the string table cannot be read (" + reason + ")";
        return nullptr;
    }
    auto table = std::make_shared<StringTableAsset>();
    table->text = std::move(*bytes);
    return table;
}

}  // namespace game
