/*
 * Keeps rasterised pictures as files whose header and pixels are copied to and from memory
 * unchanged. Store and Find both derive the file name and the expected header from the SVG text
 * and pixel size, so there is no index to keep in step. One folder path is shared by all calls:
 * while it is empty, Find returns null and Store does nothing, so UseFolder has to come first. A
 * failed write empties it again.
 */
#include "engine/render/PictureCache.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/App.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

std::filesystem::path& Folder() {
    static std::filesystem::path folder;
    return folder;
}

std::filesystem::path EnvFolder(const char* name, const std::filesystem::path& fallback) {
    const char* v = std::getenv(name);
    if (v && *v) return v;
    const char* home = std::getenv("HOME");
    return (home && *home ? std::filesystem::path(home) : std::filesystem::path("/tmp")) / fallback;
}

// FNV-1a, 64 bits; two seeds give the name and a check stored inside.
uint64_t Hash(const std::string& text, int width, int height, uint64_t seed) {
    uint64_t h = seed;
    auto mix = [&](const void* p, size_t n) {
        for (size_t i = 0; i < n; ++i) h = (h ^ static_cast<const uint8_t*>(p)[i]) * 1099511628211ull;
    };
    // The text is mixed first, then the raw bytes of both sides, so swapping width and height
    // changes what is hashed.
    mix(text.data(), text.size());
    mix(&width, sizeof width);
    mix(&height, sizeof height);
    return h;
}
constexpr uint64_t kNameSeed = 14695981039346656037ull;
constexpr uint64_t kCheckSeed = 0x9e3779b97f4a7c15ull;

// The file: this header, then the RGBA rows from the top.
struct Header {
    char magic[8];
    uint32_t width, height;
    uint64_t textSize, check;
};
constexpr char kMagic[8] = {'T', 'H', 'C', 'P', 'I', 'X', '1', '\0'};

// Starts from zeroed memory, and the fields fill 8 + 4 + 4 + 8 + 8 = 32 bytes without gaps, which
// lets Find compare whole headers with memcmp.
Header HeaderFor(const std::string& svgText, int width, int height) {
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.width = static_cast<uint32_t>(width);
    h.height = static_cast<uint32_t>(height);
    h.textSize = svgText.size();
    h.check = Hash(svgText, width, height, kCheckSeed);
    return h;
}

}  // namespace

std::filesystem::path PictureCache::DefaultFolder() {
    const std::filesystem::path dataRoot = App::dataRootPath();
    if (dataRoot != EnvFolder("XDG_DATA_HOME", ".local/share")) return dataRoot / "cache" / "pictures";
    return EnvFolder("XDG_CACHE_HOME", ".cache") / App::companyName() / App::productName() / "pictures";
}

PictureCache::Tally& PictureCache::tally() {
    static Tally t;
    return t;
}

void PictureCache::UseFolder(std::filesystem::path folder) {
    Folder() = std::move(folder);
}

const std::filesystem::path& PictureCache::folder() {
    return Folder();
}

std::filesystem::path PictureCache::FileFor(const std::string& svgText, int width, int height) {
    // The longest name fits: 16 hex digits, two numbers of up to 11 characters, 7 for the
    // separators and ending, and the final null make 46.
    char name[48];
    std::snprintf(name, sizeof name, "%016llx-%dx%d.rgba",
                  static_cast<unsigned long long>(Hash(svgText, width, height, kNameSeed)), width, height);
    return Folder() / name;
}

std::shared_ptr<Bitmap> PictureCache::Find(const std::string& svgText, int width, int height) {
    if (Folder().empty() || width <= 0 || height <= 0) return nullptr;
    MappedFile file(FileFor(svgText, width, height));
    if (!file.ok()) return nullptr;
    const std::string_view bytes = file.bytes();
    const Header want = HeaderFor(svgText, width, height);
    const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    // The size test goes first, so the header compare and the pixel copy stay inside the mapped
    // bytes. A 2x3 picture needs exactly 32 + 24 = 56 bytes; a truncated file misses here.
    if (bytes.size() != sizeof want + pixels || std::memcmp(bytes.data(), &want, sizeof want) != 0)
        return nullptr;
    auto bitmap = Bitmap::Create(width, height);
    std::memcpy(bitmap->data(), bytes.data() + sizeof want, pixels);
    return bitmap;
}

void PictureCache::Store(const std::string& svgText, const Bitmap& pixels) {
    if (Folder().empty()) return;
    const Header h = HeaderFor(svgText, pixels.width(), pixels.height());
    std::string data(reinterpret_cast<const char*>(&h), sizeof h);
    data.append(reinterpret_cast<const char*>(pixels.data()),
                static_cast<size_t>(pixels.pitch()) * static_cast<size_t>(pixels.height()));
    if (!WriteFileAtomic(FileFor(svgText, pixels.width(), pixels.height()), data)) {
        Log::Warning("picture cache: cannot write in " + Folder().string() +
                     "; pictures are rasterised every run");
        // Emptying the folder makes later Find and Store calls return at once, so the warning is
        // not repeated for each picture.
        Folder().clear();
    }
}

}  // namespace engine
