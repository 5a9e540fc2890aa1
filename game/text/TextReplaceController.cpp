/*
 * Turns text keys into the player's language. Instance fills TextDictionary from the stored or
 * system language, then translates the open scene and each scene loaded later by using every text
 * element's current text as its key. FillDictionary loads a table through LoadDictionaryXml and
 * ParseTable and falls back to English, so callers must go by the code it returns and not the one
 * they asked for. The formatting calls share one static buffer. Storing the language and
 * announcing a change go through function pointers that may be null.
 */
#include "game/text/TextReplaceController.h"

#include <algorithm>
#include <pugixml.hpp>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/common/LevelNumbers.h"

namespace game {

namespace {

constexpr const char* kEnglish = "en";

// Language codes come from the stored settings and the command line; only a
// plain code may become part of an asset path.
bool IsLanguageCode(const std::string& code) {
    // Accepts 1 to 16 characters: "pt-BR" passes, while "../en" fails on its dots and slash and so
    // never becomes part of a path.
    if (code.empty() || code.size() > 16) return false;
    for (char c : code)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
              c == '_'))
            return false;
    return true;
}

std::string TablePath(const std::string& language) {
    return "strings/strings_" + language;
}

// The table's file as messages name it.
std::string TableFile(const std::string& language) {
    return TablePath(language) + ".xml";
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so a replacement that itself contains the
    // searched text cannot loop forever. In "Level #p" with "12" the match is at 6 and the search
    // resumes at 8.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

void TextReplaceController::Instance() {
    if (isInstance) return;
    isInstance = true;
    stringBuilder.reserve(128);
    engine::Log::Info("InstanceText_1");
    // The table must be filled before OnSceneLoadedHandler runs below, or every lookup would miss
    // and the scene would go on showing its keys.
    FillDictionary(GetLastOrDefaultLanguage());
    engine::Log::Info("InstanceText_2");
    // Held by shared_ptr so that copies of the handler share one Hook. Its destructor, which
    // resets isInstance, then runs only when the last copy is released.
    auto hook = std::make_shared<Hook>();
    engine::SceneManager::sceneLoaded().Add([hook](const std::string&) { hook->OnSceneLoaded(); });
    engine::Log::Info("InstanceText_3");
    OnSceneLoadedHandler();
}

std::string TextReplaceController::GetTextByKey(const std::string& key) {
    const std::string* text = key.empty() ? nullptr : TextDictionary.Find(key);
    return text ? *text : key;
}

std::string TextReplaceController::GetText(std::string key) {
    // Authored texts may mark their keys with percent signs: "%Level%" is looked up as "Level". A
    // key that is not found comes back without them too.
    std::erase(key, '%');
    return GetTextByKey(key);
}

std::string TextReplaceController::GetTextWithParameter(const std::string& key, std::string_view parameter) {
    // The buffer is cleared before the parameter is read, so parameter must not be a view into
    // stringBuilder. The caller receives a copy, which the next call cannot change.
    stringBuilder.clear();
    stringBuilder += GetTextByKey(key);
    ReplaceAll(stringBuilder, "#p", parameter);
    return stringBuilder;
}

std::string TextReplaceController::GetTextWithParameter(const std::string& key, int64_t parameter) {
    return GetTextWithParameter(key, std::to_string(parameter));
}

std::string TextReplaceController::GetLevelName(int32_t index) {
    return GetTextWithParameter("Level", GetShortLevelName(index));
}

std::string TextReplaceController::GetShortLevelName(int32_t index) {
    return LevelNumbers::ShortName(index);
}

void TextReplaceController::SetPanelParametr(engine::GameObject* panel) {
    if (!panel) return;
    for (engine::Text* text : panel->GetComponentsInChildren<engine::Text>(true))
        text->text = GetText(text->text);
}

void TextReplaceController::OnSceneLoadedHandler() {
    std::vector<engine::Canvas*> canvases;
    engine::Canvas::AllInDrawOrder(canvases);
    for (engine::Canvas* canvas : canvases) SetPanelParametr(canvas->gameObject());
}

std::string TextReplaceController::FillDictionary(const std::string& language) {
    std::string used = language;
    auto xml = LoadDictionaryXml(used);
    // A table that exists but is empty is treated like a missing one. English is exempt, as there
    // is nothing further to fall back to.
    if (xml && xml->empty() && used != kEnglish) {
        engine::Log::Warning(TableFile(used) + ": the string table is empty; using English");
        xml.reset();
    }
    if (!xml) {
        used = kEnglish;
        xml = LoadDictionaryXml(used);
    }
    // ParseTable skips keys that are already present, so entries left from the previous language
    // would win over the new ones.
    TextDictionary.Clear();
    // The second fallback, for a table that was found but is not readable XML. If "fr" fails here,
    // English is parsed instead and "en" is returned.
    if (xml && !ParseTable(*xml, TableFile(used)) && used != kEnglish) {
        engine::Log::Error("Using English in place of the string table " + TableFile(used));
        used = kEnglish;
        xml = LoadDictionaryXml(used);
        TextDictionary.Clear();
        if (xml) ParseTable(*xml, TableFile(used));
    }
    if (TextDictionary.empty()) engine::Log::Error("No texts loaded for \"" + used + "\"");
    return used;
}

bool TextReplaceController::ParseTable(const std::string& xml, const std::string& file) {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed =
        doc.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    // Checked before anything is added, so an unreadable table leaves the dictionary as it was.
    if (!parsed) {
        engine::Log::Error(file + ": not readable XML (" + parsed.description() + " at byte " +
                           std::to_string(parsed.offset) + ")");
        return false;
    }
    for (pugi::xml_node group : doc.document_element().children("group")) {
        for (pugi::xml_node phrase : group.children("phrase")) {
            pugi::xml_attribute first = phrase.first_attribute(), last = phrase.last_attribute();
            // Equal first and last attributes mean the phrase has only one. Attributes between the
            // two are ignored.
            if (!first || first == last) {
                // A key needs a text after it.
                engine::Log::Warning(file + ": the phrase at byte " + std::to_string(phrase.offset_debug()) +
                                     (first ? " (\"" + std::string(first.value()) + "\")" : std::string()) +
                                     " has no text; skipped");
                continue;
            }
            std::string key = first.value();
            // The first phrase with a key wins; later ones are logged and dropped.
            if (TextDictionary.Contains(key)) {
                engine::Log::Warning("Double Key:" + key);
                continue;
            }
            std::string text = last.value();
            // "~" in the table stands for a line break: "One~Two" is shown on two lines.
            std::ranges::replace(text, '~', '\n');
            TextDictionary.Set(key, std::move(text));
        }
    }
    return true;
}

void TextReplaceController::SetLanguage(const std::string& language) {
    // Read before saveLanguage, since afterwards the store would answer with the new language.
    // What gets saved is the code really loaded, so asking for one without a table stores "en".
    std::string old = GetLastOrDefaultLanguage();
    std::string used = FillDictionary(language);
    if (saveLanguage) saveLanguage(used);
    if (languageChanged) languageChanged(old, used);
}

std::string TextReplaceController::GetLastOrDefaultLanguage() {
    std::string fallback = GetSystemLanguageName();
    return loadLanguage ? loadLanguage(fallback) : fallback;
}

std::string TextReplaceController::GetSystemLanguageName() {
    static const std::pair<const char*, const char*> codes[] = {
        {"Dutch", "nl"},      {"French", "fr"},  {"German", "de"},  {"Italian", "it"},
        {"Portuguese", "pt"}, {"Russian", "ru"}, {"Spanish", "es"},
    };
    std::string language = engine::App::systemLanguage();
    // The engine's language name must match exactly: "German" gives "de", and a name not listed
    // gives "en".
    for (auto [name, code] : codes)
        if (language == name) return code;
    return kEnglish;
}

bool TextReplaceController::IsDictionaryExist(const std::string& language) {
    // The code is checked first, so Assets::Exists never sees a path built from anything else.
    return IsLanguageCode(language) &&
           engine::Assets::Exists(TablePath(language), StringTableAsset::Extensions());
}

std::shared_ptr<StringTableAsset> TextReplaceController::LoadDictionary(const std::string& language) {
    if (!IsDictionaryExist(language)) return nullptr;
    return engine::Assets::Load<StringTableAsset>(TablePath(language));
}

std::optional<std::string> TextReplaceController::LoadDictionaryXml(const std::string& language) {
    auto table = LoadDictionary(language);
    // No value means there is no table, while an empty string means an empty file; FillDictionary
    // warns only about the second.
    if (!table) return std::nullopt;
    return table->text;
}

std::vector<std::pair<std::string, std::string>> TextReplaceController::GetPairsContains(
    std::string_view keyPart) {
    std::vector<std::pair<std::string, std::string>> pairs;
    // An empty keyPart is found in every key and so returns the whole table.
    for (const auto& entry : TextDictionary.entries())
        if (entry.first.find(keyPart) != std::string::npos) pairs.push_back(entry);
    return pairs;
}

void TextReplaceController::CheckLanguage() {
    if (languageChanged) languageChanged(GetSystemLanguageName(), GetLastOrDefaultLanguage());
}

}  // namespace game
