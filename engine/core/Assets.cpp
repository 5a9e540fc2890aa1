/*
 * Turns asset names into files and cache keys, holds the two cache tables and builds data assets
 * from JSON. The header's Load drives it: it looks in Requests() first, then has Resolve find the
 * file and Relative make its key, tries Keys(), and only then loads the file and stores it in both
 * tables. LoadAll sends the files from ListFolder through Relative back into Load. LoadData itself
 * caches nothing, so calling it directly builds a new object each time.
 */
#include "engine/core/Assets.h"

#include <algorithm>

#include "engine/core/App.h"
#include "engine/core/Files.h"
#include "engine/core/JsonText.h"

namespace engine {

std::filesystem::path Assets::Resolve(const std::string& path, const std::vector<std::string>& extensions) {
    namespace fs = std::filesystem;
    // The test is for two dots anywhere, so a name like "a..b" is refused as well.
    if (path.empty() || path.find("..") != std::string::npos) return {};
    fs::path base = App::assetsPath() / path;
    std::error_code ec;
    if (base.has_extension() && fs::is_regular_file(base, ec)) return base;
    for (auto& ext : extensions) {
        fs::path p = base;
        // The extension is appended, not swapped: "icon.v2" can still find "icon.v2.png".
        p += ext;
        if (fs::is_regular_file(p, ec)) return p;
    }
    return {};
}

namespace {

// A relative path with nothing to normalise: no empty, "." or ".." parts.
bool IsPlainRelative(std::string_view path) {
    if (path.empty()) return false;
    // The <= gives a trailing slash its empty last part: for "a/" start reaches 2, the size, and
    // the path is rejected.
    for (size_t start = 0; start <= path.size();) {
        size_t end = std::min(path.find('/', start), path.size());
        std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

std::string Assets::Relative(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    // Asset files are found under the assets folder, so their key is the
    // rest of their path, normalised ("a/./b" and "a//b" are "a/b"): one
    // path is one key without asking the file system. Most paths are the
    // folder's own spelling followed by plain names, and are cut at once.
    const fs::path folder = App::assetsPath();
    // This view borrows from folder, so the path has to stay in a local while it is used.
    std::string_view root = folder.native();
    while (root.size() > 1 && root.back() == '/') root.remove_suffix(1);
    std::string_view path = file.native();
    // The size test guarantees a character after the root and a non-empty rest; the slash test
    // keeps "assets2/x" from matching the root "assets".
    if (!root.empty() && path.size() > root.size() + 1 && path.substr(0, root.size()) == root &&
        path[root.size()] == '/' && IsPlainRelative(path.substr(root.size() + 1)))
        return std::string(path.substr(root.size() + 1));
    fs::path normalRoot = folder.lexically_normal();
    if (!normalRoot.has_filename()) normalRoot = normalRoot.parent_path();  // "assets/" is "assets"
    fs::path rest = file.lexically_normal().lexically_relative(normalRoot);
    if (!rest.empty() && rest != "." && *rest.begin() != "..") return rest.generic_string();
    // A file elsewhere is related to the folder through the file system.
    return fs::relative(file, folder).generic_string();
}

Assets::Table& Assets::Keys() {
    static Table keys;
    return keys;
}

Assets::Table& Assets::Requests() {
    static Table requests;
    return requests;
}

std::shared_ptr<Asset> Assets::Cached(const Table& table, const std::string& key, std::type_index type) {
    // The type is part of the key, which is what lets Load cast a hit statically to the type it
    // asked for.
    auto it = table.find({key, type});
    return it == table.end() ? nullptr : it->second;
}

void Assets::Store(Table& table, const std::string& key, std::type_index type, std::shared_ptr<Asset> a) {
    table[{key, type}] = std::move(a);
}

void Assets::Clear() {
    // Both tables must go together, since a leftover request would still return the old object.
    Requests().clear();
    Keys().clear();
}

std::optional<std::string> Assets::ReadText(const std::filesystem::path& file, std::string& error) {
    auto text = ReadFile(file);
    if (!text) error = Relative(file) + ": cannot be read";
    return text;
}

std::vector<std::filesystem::path> Assets::ListFolder(const std::string& folder,
                                                      const std::vector<std::string>& extensions) {
    namespace fs = std::filesystem;
    std::vector<fs::path> out;
    std::error_code ec;
    fs::path dir = App::assetsPath() / folder;
    if (folder.find("..") != std::string::npos || !fs::is_directory(dir, ec)) return out;
    for (auto& e : fs::directory_iterator(dir, ec)) {
        if (!e.is_regular_file()) continue;
        std::string ext = e.path().extension().string();
        if (std::find(extensions.begin(), extensions.end(), ext) != extensions.end()) out.push_back(e.path());
    }
    // Directory iteration has no set order; sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

std::shared_ptr<ScriptableObject> Assets::LoadData(const std::filesystem::path& file,
                                                   const TypeInfo* expected, std::string& error) {
    // The steps below rely on Fail leaving by exception: *text and the type pointer are used right
    // after their checks.
    LoadContext ctx;
    ctx.file = Relative(file);
    try {
        auto text = ReadFile(file);
        if (!text) ctx.Fail("cannot be read");
        Json j = ParseJsonText(*text);
        if (j.is_discarded()) ctx.Fail("is not valid JSON");
        if (!j.is_object() || !j.contains("type") || !j["type"].is_string())
            ctx.Fail("needs a \"type\" naming its data type");
        std::string typeName = j["type"].get<std::string>();
        const TypeInfo* type = TypeRegistry::FindAsset(typeName);
        if (!type || !type->createAsset) ctx.Fail("unknown data type \"" + typeName + "\"");
        // A null expected accepts any registered asset type.
        if (expected && !type->IsA(*expected))
            ctx.Fail("holds a " + typeName + " where a " + expected->name + " was expected");
        auto asset = type->createAsset();
        type->ReadFields(*asset, j, ctx, {"type"});
        // Steps put off during reading run once the fields are filled; a DataError from one still
        // makes the load return null.
        for (auto& p : ctx.pending) p();
        return asset;
    } catch (const DataError& e) {
        error = e.what();
        return nullptr;
    }
}

}  // namespace engine
