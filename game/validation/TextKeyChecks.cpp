#include "game/validation/TextKeyChecks.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "engine/core/App.h"
#include "engine/ui/Text.h"
#include "game/dialog/Dialog.h"
#include "game/dialog/LevelDialog.h"
#include "game/level/LevelController.h"
#include "game/objects/HeartOutput.h"
#include "game/progress/AwardItem.h"
#include "game/progress/ImageUpgrade.h"
#include "game/progress/LevelTask.h"
#include "game/text/TextReplaceController.h"

namespace game::validation {
namespace {

using Tables = std::map<std::string, std::set<std::string>>;  // language -> keys

namespace fs = std::filesystem;

// The string table files of the assets folder, by language.
std::map<std::string, fs::path> TableFiles() {
    std::map<std::string, fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(engine::App::assetsPath() / "strings", ec)) {
        const std::string stem = entry.path().stem().string();
        if (entry.path().extension() == ".xml" && stem.rfind("strings_", 0) == 0)
            files[stem.substr(8)] = entry.path();
    }
    return files;
}

// What the tables are: their files with size and time, so a changed table is read again.
std::string Stamp(const std::map<std::string, fs::path>& files) {
    std::string stamp = engine::App::assetsPath().string();
    std::error_code ec;
    for (const auto& [language, file] : files)
        stamp += "|" + file.string() + ":" + std::to_string(fs::file_size(file, ec)) + ":" +
                 std::to_string(fs::last_write_time(file, ec).time_since_epoch().count());
    return stamp;
}

// The string tables, read as the game reads them; an unreadable table has no keys.
const Tables& StringTables() {
    static std::string stamp;
    static Tables tables;
    const auto files = TableFiles();
    std::string now = Stamp(files);
    if (now == stamp) return tables;
    stamp = std::move(now);
    tables.clear();
    const auto saved = TextReplaceController::TextDictionary;
    for (const auto& [language, file] : files) {
        std::set<std::string>& keys = tables[language];
        if (TextReplaceController::FillDictionary(language) != language) continue;
        for (const auto& [key, text] : TextReplaceController::TextDictionary.entries()) keys.insert(key);
    }
    TextReplaceController::TextDictionary = saved;
    return tables;
}

// The authored text of a text element is its key when it reads like one; a
// text with spaces or punctuation (a demo's title) or a number is shown as written.
bool IsKey(std::string text) {
    std::erase(text, '%');
    auto keyChar = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; };
    return std::ranges::any_of(text, [](unsigned char c) { return std::isalpha(c) != 0; }) &&
           std::ranges::all_of(text, keyChar);
}

// The languages whose table lacks the key, or nothing.
std::string MissingFrom(const std::string& key) {
    std::string missing;
    for (const auto& [language, keys] : StringTables())
        if (!keys.count(key)) missing += (missing.empty() ? "" : ", ") + language;
    return missing;
}

std::string MissingMessage(const std::string& key, const std::string& languages) {
    return "text key \"" + key + "\" is missing from the string tables " + languages;
}

void CheckKey(const DataFile& file, Problems& problems, const engine::GameObject* object,
              const std::string& field, std::string key) {
    std::erase(key, '%');
    const std::string missing = MissingFrom(key);
    if (!missing.empty()) file.Report(problems, object, field, MissingMessage(key, missing));
}

// A level's story dialog: its portraits load, its first line and every
// speaker's name are in every table.
void CheckDialogKeys(const DataFile& file, Problems& problems, int level) {
    const auto dialogs = file.All<Dialog>();
    const std::string path = LevelDialog::PathOf(level);
    if (dialogs.empty() || !engine::Assets::Exists(path, {".json"})) return;
    const engine::GameObject* object = dialogs.front()->gameObject();
    std::string error;
    auto story = engine::Assets::Load<LevelDialog>(path, error);
    if (!story) {
        file.Report(problems, object, "LevelDialog", error);
        return;
    }
    CheckKey(file, problems, object, "LevelDialog", "Dialog_Start_" + std::to_string(level) + "_1");
    for (size_t i = 0; i < story->DialogSprites.size(); ++i)
        if (story->DialogSprites[i])
            CheckKey(file, problems, object, "LevelDialog.DialogSprites[" + std::to_string(i) + "]",
                     Dialog::SpeakerKey(story->DialogSprites[i]->name()));
}

}  // namespace

void CheckTextKeys(const DataFile& file, Problems& problems) {
    for (const engine::Text* text : file.All<engine::Text>())
        if (IsKey(text->text)) CheckKey(file, problems, text->gameObject(), "Text.text", text->text);
    for (const HeartOutput* output : file.All<HeartOutput>())
        if (!output->HeartText.empty())
            CheckKey(file, problems, output->gameObject(), output->GetType().name + ".HeartText",
                     output->HeartText);
    // A shop item's name is also the key of its description.
    for (const ImageUpgrade* item : file.All<ImageUpgrade>())
        if (!item->UpgradeName.empty())
            CheckKey(file, problems, item->gameObject(), "ImageUpgrade.UpgradeName", item->UpgradeName);
    // The level's task list shows each picture's name as a text.
    auto number = file.LevelNumber();
    auto controllers = file.All<LevelController>();
    if (!number || controllers.empty()) return;
    std::string error;
    auto task = engine::Assets::Load<LevelTask>(LevelTask::PathOf(*number), error);
    if (!task) return;  // reported by CheckLevelTask
    for (size_t i = 0; i < task->Images.size(); ++i)
        if (task->Images[i])
            CheckKey(file, problems, controllers.front()->gameObject(),
                     "LevelTask.Images[" + std::to_string(i) + "]", task->Images[i]->name());
    CheckDialogKeys(file, problems, *number);
}

void CheckAwardTexts(Problems& problems) {
    for (const auto& award : engine::Assets::LoadAll<AwardItem>(AwardItem::kFolder)) {
        const std::string missing = MissingFrom(award->Key);
        if (!missing.empty())
            problems.push_back({award->path(), "", "AwardItem.Key", MissingMessage(award->Key, missing)});
    }
}

}  // namespace game::validation
