/*
 * Answers where the game's folders are and which language the system uses, from environment
 * variables read anew on each call. A data root set in the shared state s_ wins over the
 * environment in all three folder methods. The helpers treat an unset variable and an empty one
 * alike, so a lookup can fall through to its next source. OpenURL hands the address to the
 * installed opener or else just logs it.
 */
#include "engine/core/App.h"

#include <cstdlib>
#include <fstream>
#include <map>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::filesystem::path Home() {
    const char* h = std::getenv("HOME");
    // The fallback keeps paths built on an unset or empty HOME from becoming relative.
    return h && *h ? std::filesystem::path(h) : std::filesystem::path("/tmp");
}
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}
// XDG_DOCUMENTS_DIR as the desktop's user-dirs.dirs file sets it
// (XDG_DOCUMENTS_DIR="$HOME/Documents"); empty when the file does not.
std::string UserDirsDocuments() {
    std::string config = Env("XDG_CONFIG_HOME");
    std::ifstream in((config.empty() ? Home() / ".config" : std::filesystem::path(config)) /
                     "user-dirs.dirs");
    std::string line;
    const std::string key = "XDG_DOCUMENTS_DIR=";
    while (std::getline(in, line)) {
        // Only a match at the very start counts, so a commented-out entry is passed over; the
        // first match decides, even when its value is then rejected.
        if (line.rfind(key, 0) != 0) continue;
        std::string v = line.substr(key.size());
        if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
        // With HOME=/home/u, "$HOME/Music" loses its five leading characters and becomes
        // "/home/u/Music".
        if (v.rfind("$HOME", 0) == 0) v = Home().string() + v.substr(5);
        // Only absolute folders count; the file's own rule.
        return !v.empty() && v.front() == '/' ? v : std::string();
    }
    return {};
}
}  // namespace

std::filesystem::path App::dataRootPath() {
    if (!s_.dataRoot.empty()) return s_.dataRoot;
    std::string xdg = Env("XDG_DATA_HOME");
    return xdg.empty() ? Home() / ".local" / "share" : std::filesystem::path(xdg);
}

std::filesystem::path App::persistentDataPath() {
    // The override is returned bare; falling through would append company and product to it.
    if (!s_.dataRoot.empty()) return s_.dataRoot;
    return dataRootPath() / s_.company / s_.product;
}

std::filesystem::path App::documentsPath() {
    // A run on a data folder of its own (tests, tools) never writes into the
    // real home's documents.
    if (!s_.dataRoot.empty()) return s_.dataRoot / "Documents";
    std::string d = Env("XDG_DOCUMENTS_DIR");
    if (d.empty()) d = UserDirsDocuments();
    return d.empty() ? Home() / "Documents" : std::filesystem::path(d);
}

std::string App::systemLanguageCode() {
    for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::string v = Env(var);
        if (v.empty() || v == "C" || v == "POSIX") continue;
        // "de_DE.UTF-8" or "de:en" -> "de"
        size_t end = v.find_first_of("_.:@");
        std::string code = v.substr(0, end);
        // tolower is undefined for most negative values, which a plain char may hold.
        for (auto& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (!code.empty()) return code;
    }
    return "en";
}

std::string App::systemLanguage() {
    static const std::map<std::string, std::string> names = {
        {"en", "English"},   {"de", "German"},    {"fr", "French"},     {"es", "Spanish"},
        {"ru", "Russian"},   {"it", "Italian"},   {"pt", "Portuguese"}, {"ko", "Korean"},
        {"ja", "Japanese"},  {"zh", "Chinese"},   {"pl", "Polish"},     {"nl", "Dutch"},
        {"tr", "Turkish"},   {"uk", "Ukrainian"}, {"sv", "Swedish"},    {"cs", "Czech"},
        {"fi", "Finnish"},   {"da", "Danish"},    {"no", "Norwegian"},  {"nb", "Norwegian"},
        {"hu", "Hungarian"}, {"el", "Greek"},     {"ar", "Arabic"},     {"he", "Hebrew"},
        {"th", "Thai"}};
    auto it = names.find(systemLanguageCode());
    // A code outside the table gives "Unknown", not English.
    return it == names.end() ? "Unknown" : it->second;
}

void App::OpenURL(const std::string& url) {
    if (s_.opener)
        s_.opener(url);
    else
        Log::Info("OpenURL " + url);
}

}  // namespace engine
