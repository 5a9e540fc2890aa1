#pragma once
// A string table as shipped: the UTF-8 XML text of one language's table,
// "strings/strings_" + language code + ".xml" under the assets folder.
//
//   <strings>
//     <group name="Menu">
//       <phrase key="Level" text="Level #p"/>
//     </group>
//   </strings>
//
// In each phrase the first attribute is the key and the last the text.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Assets.h"

namespace game {

class StringTableAsset : public engine::Asset {
  public:
    std::string text;

    static std::vector<std::string> Extensions() { return {".xml"}; }
    static std::shared_ptr<StringTableAsset> LoadAsset(const std::filesystem::path& file, std::string& error);
};

}  // namespace game
