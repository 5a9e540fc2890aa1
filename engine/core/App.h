#pragma once
// What the game knows of the application and its platform: folders, names,
// language, quitting and opening an address.
#include <filesystem>
#include <functional>
#include <string>

namespace engine {

namespace detail {
struct AppState {
    std::filesystem::path dataRoot, assets = THC_ASSETS_DIR;
    std::string product = "Three Hearts Cafe", company = "ThreeHearts";
    std::function<void(const std::string&)> opener;
    bool quit = false, focused = true;
};
}  // namespace detail

class App {
  public:
    // Where saves, preferences and the log live: the XDG data folder
    // ($XDG_DATA_HOME, else ~/.local/share) plus company and product, unless
    // the command line gave --data-dir, which replaces the whole root.
    static std::filesystem::path persistentDataPath();
    // The root those folders hang from: the XDG data folder, or the --data-dir
    // folder when one was given. Save folders that need folder levels of their
    // own build on this.
    static std::filesystem::path dataRootPath();
    static void SetDataRootOverride(const std::filesystem::path& dir) { s_.dataRoot = dir; }
    // The shipped data folder (read only).
    static std::filesystem::path assetsPath() { return s_.assets; }
    static void SetAssetsPath(const std::filesystem::path& p) { s_.assets = p; }
    static std::filesystem::path streamingAssetsPath() { return s_.assets / "StreamingAssets"; }
    // The user's documents folder: $XDG_DOCUMENTS_DIR, else the one the
    // desktop's user-dirs.dirs names, else ~/Documents; with --data-dir D
    // it is D/Documents.
    static std::filesystem::path documentsPath();
    static const std::string& productName() { return s_.product; }
    static const std::string& companyName() { return s_.company; }
    // The system language as an English name ("English", "German", ...),
    // from LANGUAGE, LC_ALL, LC_MESSAGES, LANG in that order.
    static std::string systemLanguage();
    // The bare code of the same ("en", "de", ...); "en" when nothing is set.
    static std::string systemLanguageCode();
    static void Quit() { s_.quit = true; }
    static bool quitRequested() { return s_.quit; }
    static void ResetQuit() { s_.quit = false; }
    // Opens an address with the desktop's opener; the platform layer installs
    // the opener, headless runs only log.
    static void OpenURL(const std::string& url);
    static void SetUrlOpener(std::function<void(const std::string&)> f) { s_.opener = std::move(f); }
    static bool isFocused() { return s_.focused; }
    static void SetFocused(bool f) { s_.focused = f; }

  private:
    static inline detail::AppState s_{};
};

}  // namespace engine
