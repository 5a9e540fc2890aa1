#pragma once
// Every text the player reads comes from the string table of the language in
// use: lookups by key with one "#p" placeholder, level names, and the texts of
// each scene, whose authored text is their key, translated as the scene
// finishes loading. The chosen language is kept in the common setting
// "LastLanguage"; the first start takes the system's language.
//
// Set up once at start-up, after the common settings are loaded:
// TextReplaceController::Instance().
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/common/XmlSerializableDictionary.h"
#include "game/text/StringTableAsset.h"

namespace engine {
class GameObject;
}

namespace game {

class TextReplaceController {
  public:
    // False until Instance() has run in this run of the engine.
    static inline bool isInstance = false;
    // Key to text, in table order, for the language in use.
    static inline XmlSerializableDictionary<std::string, std::string> TextDictionary;
    // The one buffer the formatting operations build their texts in.
    static inline std::string stringBuilder;

    // Loads the stored (or the system's) language, hooks the translation of
    // every scene as it finishes loading, and translates the open one.
    static void Instance();

    // The text of the key; the key itself when it is empty or not in the table.
    static std::string GetTextByKey(const std::string& key);
    // The same after removing every "%" from the key.
    static std::string GetText(std::string key);
    // The text (or the key) with every "#p" replaced by the parameter.
    static std::string GetTextWithParameter(const std::string& key, std::string_view parameter);
    static std::string GetTextWithParameter(const std::string& key, int64_t parameter);
    // "Level" with the short level name.
    static std::string GetLevelName(int32_t index);
    // Extra levels (above 100) read "1A", ...; challenge levels (61 to 100)
    // "1B" to "40B"; story levels their number.
    static std::string GetShortLevelName(int32_t index);

    // Every text element under the object, inactive ones included, shows the
    // text of its current text as a key.
    static void SetPanelParametr(engine::GameObject* panel);
    // SetPanelParametr on every active interface root of the open scenes.
    static void OnSceneLoadedHandler();

    // Loads a table into TextDictionary, English when the language has no
    // table (or an empty or unreadable one); returns the code loaded.
    static std::string FillDictionary(const std::string& language);
    // Loads the language, stores the code loaded as "LastLanguage" and tells
    // the publisher layer.
    static void SetLanguage(const std::string& language);
    static std::string GetLastOrDefaultLanguage();
    // The system language's code when the game has a name for it, else "en".
    static std::string GetSystemLanguageName();
    static bool IsDictionaryExist(const std::string& language);
    // Null (or nothing) when there is no table; a code that is not a plain
    // language code (letters, digits, '-' and '_') has none.
    static std::shared_ptr<StringTableAsset> LoadDictionary(const std::string& language);
    static std::optional<std::string> LoadDictionaryXml(const std::string& language);
    // Table entries whose key contains keyPart (case-sensitive), in table order.
    static std::vector<std::pair<std::string, std::string>> GetPairsContains(std::string_view keyPart);
    // Tells the publisher layer the system's and the chosen language.
    static void CheckLanguage();

    // The game's side of the language, filled in by the folders above when
    // the game starts: where the chosen language is kept between runs (the
    // profile store) and who hears of a change (the publisher layer). Unset,
    // nothing is kept and nobody is told.
    static inline std::string (*loadLanguage)(const std::string& fallback) = nullptr;
    static inline void (*saveLanguage)(const std::string& language) = nullptr;
    static inline void (*languageChanged)(const std::string& oldLanguage,
                                          const std::string& newLanguage) = nullptr;

  private:
    // Adds a table's phrases to TextDictionary; false, with the reason logged
    // under the file's name, when the table is no readable XML.
    static bool ParseTable(const std::string& xml, const std::string& file);
    // Lives in the engine's scene-loaded hook; when the engine's run ends it
    // goes with it and the next run sets the dictionary up again.
    struct Hook {
        void OnSceneLoaded() const { OnSceneLoadedHandler(); }
        ~Hook() { isInstance = false; }
    };
};

}  // namespace game
