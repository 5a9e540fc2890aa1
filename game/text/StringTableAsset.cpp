#include "game/text/StringTableAsset.h"

#include "engine/core/Files.h"

namespace game {

std::shared_ptr<StringTableAsset> StringTableAsset::LoadAsset(const std::filesystem::path& file,
                                                              std::string& error) {
    auto bytes = engine::ReadFile(file);
    if (!bytes) {
        error = file.string() + ": cannot be read";
        return nullptr;
    }
    auto table = std::make_shared<StringTableAsset>();
    table->text = std::move(*bytes);
    return table;
}

}  // namespace game
