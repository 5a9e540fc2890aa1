#pragma once
// Reads a save file the way an outside tool would, without the game's own
// reader: undo the three-byte mixing, check the MD5 of the document against
// the 16 bytes in front of it, and parse the XML. Tests use it to prove what
// is really on disk.
#include <openssl/evp.h>
#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>

namespace thc_test {

struct DecodedSave {
    std::string document;                      // the XML text
    std::map<std::string, std::string> items;  // key -> value text of every item
    std::string userName;                      // profiles only
    std::string difficulty;                    // profiles only
};

inline std::optional<DecodedSave> DecodeSave(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Stored (x, y, z) was (a^b, b^c, a^b^c): a = y^z, b = x^y^z, c = x^z.
    for (size_t i = 0; i + 3 <= b.size(); i += 3) {
        unsigned char x = b[i], y = b[i + 1], z = b[i + 2];
        b[i] = static_cast<char>(y ^ z);
        b[i + 1] = static_cast<char>(x ^ y ^ z);
        b[i + 2] = static_cast<char>(x ^ z);
    }
    if (b.size() < 16) return std::nullopt;
    DecodedSave save;
    save.document = b.substr(16);
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    EVP_Digest(save.document.data(), save.document.size(), md, &len, EVP_md5(), nullptr);
    if (len != 16 || b.compare(0, 16, reinterpret_cast<const char*>(md), 16) != 0) return std::nullopt;
    pugi::xml_document doc;
    if (!doc.load_buffer(save.document.data(), save.document.size())) return std::nullopt;
    pugi::xml_node root = doc.document_element();
    pugi::xml_node items =
        std::string(root.name()) == "CUserProfile" ? root.child("propertyDictionary") : root;
    for (pugi::xml_node item : items.children("item"))
        save.items[item.child("key").first_child().text().get()] =
            item.child("value").first_child().text().get();
    save.userName = root.child("User_name").text().get();
    save.difficulty = root.child("Difficulty").text().get();
    return save;
}

}  // namespace thc_test
