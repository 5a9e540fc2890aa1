#pragma once
// The bytes of a save file: the MD5 digest of the XML document, then the
// document, scrambled three bytes at a time. The mixing has no key; the
// digest only tells a damaged file from a good one.
#include <filesystem>
#include <optional>
#include <string>

#include "game/progress/ReadProfileResult.h"

namespace game {

class CryptoModules {
  public:
    static constexpr size_t hashLength = 16;

    // MD5 (RFC 1321) of the bytes, 16 raw bytes.
    static std::string Md5(const std::string& bytes);
    // Each whole group (a, b, c) becomes (a^b, b^c, a^b^c); the last one or
    // two bytes stay as they are. BlockDecode undoes it.
    static std::string BlockEncode(std::string bytes);
    static std::string BlockDecode(std::string bytes);
    // What a save file holds for a document: encode(MD5(document) + document).
    static std::string MakeFileImage(const std::string& document);

    // Encodes a file in place (written atomically); false when it does not
    // exist or cannot be written.
    static bool BlockEncodeFile(const std::filesystem::path& path);
    // The decoded bytes of a file; nothing when it does not exist.
    static std::optional<std::string> BlockDecodeFile(const std::filesystem::path& path);
    // The document of a decoded image when its digest matches; nothing for a
    // mismatch or an image shorter than the digest (logged).
    static std::optional<std::string> GetContent(const std::optional<std::string>& allBytes);
    // GetContent(BlockDecodeFile(path)); errortype READ_SUCCESS when there is
    // a document, HASH_DOES_NOT_MATCH otherwise.
    static std::optional<std::string> LoadFileAndCheckHash(const std::filesystem::path& pathToFile,
                                                           READ_PROFILE_RESULT& errortype);
};

}  // namespace game
