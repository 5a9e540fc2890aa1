#pragma once
// The platform's stored preferences: a small key/value store kept in
// "prefs.json" in the persistent data folder, written atomically on Save().
#include <string>

namespace engine {

class Prefs {
  public:
    static int GetInt(const std::string& key, int def = 0);
    static float GetFloat(const std::string& key, float def = 0);
    static std::string GetString(const std::string& key, const std::string& def = "");
    static void SetInt(const std::string& key, int v);
    static void SetFloat(const std::string& key, float v);
    static void SetString(const std::string& key, const std::string& v);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();
    // Drops what is in memory so the next read loads the file again (a new
    // data folder, or a test).
    static void Reload();
};

}  // namespace engine
