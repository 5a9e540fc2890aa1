/*
 * Builds and checks the stored form of a document: its MD5 digest, then the document, all mixed in
 * groups of three bytes. Reading goes the other way: decode the whole file, cut off the digest,
 * compute it again from the rest and hand out the document only when both agree.
 */
#include "game/progress/CryptoModules.h"

#include <openssl/evp.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace game {

namespace {

// Digest bytes as hexadecimal, so the log line is plain text whatever the bytes.
std::string Hex(const std::string& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (char ch : bytes) {
        // Goes through unsigned char, since a negative char would shift to a negative index. Byte
        // 0xA7 gives "a7".
        auto b = static_cast<unsigned char>(ch);
        out += digits[b >> 4];
        out += digits[b & 0xF];
    }
    return out;
}

}  // namespace

std::string CryptoModules::Md5(const std::string& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1 ||
        length != hashLength) {
        engine::Log::Error("MD5 digest failed");
        return std::string(hashLength, '\0');
    }
    return std::string(reinterpret_cast<const char*>(digest), length);
}

std::string CryptoModules::BlockEncode(std::string bytes) {
    // Bytes 1, 2, 4 become 3, 6, 7, and BlockDecode turns them back: 6^7 is 1, 3^6^7 is 2, 3^7 is
    // 4. One or two bytes left over at the end stay as they are.
    for (size_t i = 0; i + 3 <= bytes.size(); i += 3) {
        char a = bytes[i], b = bytes[i + 1], c = bytes[i + 2];
        bytes[i] = static_cast<char>(a ^ b);
        bytes[i + 1] = static_cast<char>(b ^ c);
        bytes[i + 2] = static_cast<char>(a ^ b ^ c);
    }
    return bytes;
}

std::string CryptoModules::BlockDecode(std::string bytes) {
    for (size_t i = 0; i + 3 <= bytes.size(); i += 3) {
        char x = bytes[i], y = bytes[i + 1], z = bytes[i + 2];
        bytes[i] = static_cast<char>(y ^ z);
        bytes[i + 1] = static_cast<char>(x ^ y ^ z);
        bytes[i + 2] = static_cast<char>(x ^ z);
    }
    return bytes;
}

std::string CryptoModules::MakeFileImage(const std::string& document) {
    // The digest has 16 bytes, so the sixth group mixes its last byte with the document's first
    // two; the image must be decoded whole before it is cut.
    return BlockEncode(Md5(document) + document);
}

bool CryptoModules::BlockEncodeFile(const std::filesystem::path& path) {
    auto bytes = engine::ReadFile(path);
    if (!bytes) return false;
    return engine::WriteFileAtomic(path, BlockEncode(std::move(*bytes)));
}

std::optional<std::string> CryptoModules::BlockDecodeFile(const std::filesystem::path& path) {
    auto bytes = engine::ReadFile(path);
    if (!bytes) return std::nullopt;
    return BlockDecode(std::move(*bytes));
}

std::optional<std::string> CryptoModules::GetContent(const std::optional<std::string>& allBytes) {
    if (!allBytes) return std::nullopt;
    // This test comes first because substr throws when its start lies past the end. Exactly
    // hashLength bytes mean an empty document.
    if (allBytes->size() < hashLength) {
        engine::Log::Warning("Hash does not match");
        return std::nullopt;
    }
    std::string stored = allBytes->substr(0, hashLength);
    std::string document = allBytes->substr(hashLength);
    std::string computed = Md5(document);
    if (stored != computed) {
        engine::Log::Warning("Hash does not match");
        engine::Log::Warning("hash1:" + Hex(stored));
        engine::Log::Warning("hash2:" + Hex(computed));
        return std::nullopt;
    }
    return document;
}

std::optional<std::string> CryptoModules::LoadFileAndCheckHash(const std::filesystem::path& pathToFile,
                                                               READ_PROFILE_RESULT& errortype) {
    auto document = GetContent(BlockDecodeFile(pathToFile));
    // A file that cannot be read gives HASH_DOES_NOT_MATCH too, since GetContent passes the
    // missing bytes on.
    errortype = document ? READ_PROFILE_RESULT::READ_SUCCESS : READ_PROFILE_RESULT::HASH_DOES_NOT_MATCH;
    return document;
}

}  // namespace game
