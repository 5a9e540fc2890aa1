#include "engine/core/App.h"

#include <cstdlib>
#include <map>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::filesystem::path Home() {
    const char* h = std::getenv("HOME");
    return h && *h ? std::filesystem::path(h) : std::filesystem::path("/tmp");
}
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}
}  // namespace

std::filesystem::path App::dataRootPath() {
    if (!s_.dataRoot.empty()) return s_.dataRoot;
    std::string xdg = Env("XDG_DATA_HOME");
    return xdg.empty() ? Home() / ".local" / "share" : std::filesystem::path(xdg);
}

std::filesystem::path App::persistentDataPath() {
    if (!s_.dataRoot.empty()) return s_.dataRoot;
    return dataRootPath() / s_.company / s_.product;
}

std::filesystem::path App::documentsPath() {
    std::string d = Env("XDG_DOCUMENTS_DIR");
    return d.empty() ? Home() / "Documents" : std::filesystem::path(d);
}

std::string App::systemLanguageCode() {
    for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::string v = Env(var);
        if (v.empty() || v == "C" || v == "POSIX") continue;
        // "de_DE.UTF-8" or "de:en" -> "de"
        size_t end = v.find_first_of("_.:@");
        std::string code = v.substr(0, end);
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
    return it == names.end() ? "Unknown" : it->second;
}

void App::OpenURL(const std::string& url) {
    if (s_.opener)
        s_.opener(url);
    else
        Log::Info("OpenURL " + url);
}

}  // namespace engine
