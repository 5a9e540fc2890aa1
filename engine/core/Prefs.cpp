/*
 * Keeps the preferences as one JSON object in memory, filled from disk the first time S() is
 * called. Getters and setters work on that copy, and a change only marks it dirty. Nothing reaches
 * the file until Save() runs.
 */
#include "engine/core/Prefs.h"

#include <nlohmann/json.hpp>

#include "engine/core/App.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
struct Store {
    nlohmann::json data = nlohmann::json::object();
    bool loaded = false, dirty = false;
};
Store& S() {
    static Store s;
    if (!s.loaded) {
        // Set before the file is read, so a missing or broken file is tried once and not on each
        // access.
        s.loaded = true;
        auto path = App::persistentDataPath() / "prefs.json";
        if (auto text = ReadFile(path)) {
            // With exceptions turned off, malformed text gives a value that is not an object, and
            // the store stays empty.
            auto j = nlohmann::json::parse(*text, nullptr, false);
            if (j.is_object())
                s.data = std::move(j);
            else
                Log::Warning("Ignoring unreadable preferences file " + path.string());
        }
    }
    return s;
}
template <class T>
T Get(const std::string& key, T def) {
    auto& d = S().data;
    auto it = d.find(key);
    if (it == d.end()) return def;
    if constexpr (std::is_same_v<T, std::string>) {
        return it->is_string() ? it->template get<std::string>() : def;
    } else {
        // A stored value of the wrong kind counts as absent. A stored 2.5 read as an int gives 2.
        return it->is_number() ? it->template get<T>() : def;
    }
}
template <class T>
void Set(const std::string& key, const T& v) {
    S().data[key] = v;
    S().dirty = true;
}
}  // namespace

int Prefs::GetInt(const std::string& key, int def) {
    return Get<int>(key, def);
}
float Prefs::GetFloat(const std::string& key, float def) {
    return Get<float>(key, def);
}
std::string Prefs::GetString(const std::string& key, const std::string& def) {
    return Get<std::string>(key, def);
}
void Prefs::SetInt(const std::string& key, int v) {
    Set(key, v);
}
void Prefs::SetFloat(const std::string& key, float v) {
    Set(key, v);
}
void Prefs::SetString(const std::string& key, const std::string& v) {
    Set(key, v);
}
bool Prefs::HasKey(const std::string& key) {
    return S().data.contains(key);
}
void Prefs::DeleteKey(const std::string& key) {
    S().data.erase(key);
    S().dirty = true;
}
void Prefs::DeleteAll() {
    S().data = nlohmann::json::object();
    S().dirty = true;
}
void Prefs::Save() {
    auto& s = S();
    if (!s.dirty) return;
    // After a failed write the store stays dirty, so the next Save() tries again.
    if (WriteFileAtomic(App::persistentDataPath() / "prefs.json", s.data.dump(2))) s.dirty = false;
}
void Prefs::Reload() {
    auto& s = S();
    // Changes not yet saved are lost here.
    s = Store{};
}

}  // namespace engine
