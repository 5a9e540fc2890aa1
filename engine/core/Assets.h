#pragma once
// Assets loaded by path relative to the assets folder and cached: one path is
// one asset object, so two references are the same resource exactly when they
// name the same file. The extension may be left out; the asset type's own
// extensions are tried in order.
//
// An asset type derives from Asset and provides
//   static std::vector<std::string> Extensions();
//   static std::shared_ptr<T> LoadAsset(const std::filesystem::path& file, std::string& error);
// Data assets (configuration, tasks, awards, ...) derive from ScriptableObject
// and are JSON files {"type": "Name", fields...}; they need nothing more.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"

namespace engine {

class Asset : public Object {
  public:
    // Relative to the assets folder, with extension.
    const std::string& path() const { return path_; }

  private:
    friend class Assets;
    std::string path_;
};

class ScriptableObject : public Asset {
  public:
    virtual const TypeInfo& GetType() const = 0;
};

class Assets {
  public:
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path, std::string& error);
    // Logs and returns null when the asset cannot be loaded.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        std::string error;
        auto a = Load<T>(path, error);
        if (!a) Log::Error(error);
        return a;
    }
    // Every asset of this type directly in the folder, by file name order.
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll(const std::string& folder);

    // The file for a path, trying the extensions when it has none; empty when
    // there is no such file.
    static std::filesystem::path Resolve(const std::string& path, const std::vector<std::string>& extensions);
    static std::string Relative(const std::filesystem::path& file);
    // An asset file's text; nothing, with "<path>: cannot be read" in error,
    // when it cannot be read.
    static std::optional<std::string> ReadText(const std::filesystem::path& file, std::string& error);
    static bool Exists(const std::string& path, const std::vector<std::string>& extensions) {
        return !Resolve(path, extensions).empty();
    }
    static void Clear();

    // Loads a data asset of any registered type (type named in the file).
    static std::shared_ptr<ScriptableObject> LoadData(const std::filesystem::path& file,
                                                      const TypeInfo* expected, std::string& error);

  private:
    // Loaded assets by key (the file's path relative to the assets folder)
    // and by the paths they were asked for with ("sprites/a" for the key
    // "sprites/a.svg"), each with its type.
    using Table = std::map<std::pair<std::string, std::type_index>, std::shared_ptr<Asset>>;
    static Table& Keys();
    static Table& Requests();
    static std::shared_ptr<Asset> Cached(const Table& table, const std::string& key, std::type_index type);
    static void Store(Table& table, const std::string& key, std::type_index type, std::shared_ptr<Asset> a);
    static std::vector<std::filesystem::path> ListFolder(const std::string& folder,
                                                         const std::vector<std::string>& extensions);
};

template <class T>
std::shared_ptr<T> Assets::Load(const std::string& path, std::string& error) {
    // A path asked for before names its asset without a look at the disk.
    if (auto hit = Cached(Requests(), path, typeid(T))) return std::static_pointer_cast<T>(hit);
    std::vector<std::string> exts;
    if constexpr (std::is_base_of_v<ScriptableObject, T>)
        exts = {".json"};
    else
        exts = T::Extensions();
    auto file = Resolve(path, exts);
    if (file.empty()) {
        error = "asset \"" + path + "\" not found";
        return nullptr;
    }
    std::string key = Relative(file);
    if (auto hit = Cached(Keys(), key, typeid(T))) {
        Store(Requests(), path, typeid(T), hit);
        return std::static_pointer_cast<T>(hit);
    }
    std::shared_ptr<T> asset;
    if constexpr (std::is_base_of_v<ScriptableObject, T>)
        asset = std::dynamic_pointer_cast<T>(LoadData(file, &TypeOf<T>(), error));
    else
        asset = T::LoadAsset(file, error);
    if (!asset) {
        if (error.empty()) error = key + ": cannot be loaded";
        return nullptr;
    }
    asset->path_ = key;
    if (asset->name().empty()) asset->SetName(file.stem().string());
    Store(Keys(), key, typeid(T), asset);
    Store(Requests(), path, typeid(T), asset);
    return asset;
}

template <class T>
std::vector<std::shared_ptr<T>> Assets::LoadAll(const std::string& folder) {
    std::vector<std::string> exts;
    if constexpr (std::is_base_of_v<ScriptableObject, T>)
        exts = {".json"};
    else
        exts = T::Extensions();
    std::vector<std::shared_ptr<T>> out;
    for (auto& f : ListFolder(folder, exts))
        if (auto a = Load<T>(Relative(f))) out.push_back(a);
    return out;
}

template <class T>
void FieldCodec<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Asset, T>>>::Read(
    const Json& j, std::shared_ptr<T>& out, LoadContext& ctx) {
    if (j.is_null()) {
        out = nullptr;
        return;
    }
    if (!j.is_string()) ctx.Fail("expected the path of an asset, got " + detail::JsonKind(j));
    std::string error;
    out = Assets::Load<T>(j.get<std::string>(), error);
    if (!out) ctx.Fail(error);
}

template <class T>
void FieldCodec<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Asset, T>>>::Hash(
    const std::shared_ptr<T>& v, Hasher& h) {
    h.Text(v ? v->path() : std::string());
}

}  // namespace engine

// Inside a data asset's class body, and in its .cpp.
#define THC_DATA_ASSET(Type, BaseType)                   \
  public:                                                \
    using Super = BaseType;                              \
    static constexpr const char* kTypeName = #Type;      \
    const ::engine::TypeInfo& GetType() const override { \
        return ::engine::TypeOf<Type>();                 \
    }                                                    \
                                                         \
  private:

#define THC_REGISTER_DATA_ASSET(Type)                                                          \
    [[maybe_unused]] static const ::engine::TypeInfo& THC_CONCAT(thcRegistered, __COUNTER__) = \
        ::engine::TypeRegistry::RegisterAsset<Type>();
