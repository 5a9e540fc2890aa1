/*
 * Fills the map's panel for one level and opens it. The overload taking names works out the level
 * number, renames the start button after the scene to open and passes the number on. The other
 * stores it in LevelIndex before anything else, because ShowStars and ShowTasks read the level
 * from that field.
 */
#include "game/progress/LevelDescription.h"

#include <charconv>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/progress/LevelDescriptionTask.h"
#include "game/progress/LevelTask.h"
#include "game/progress/ProfileManager.h"
#include "game/text/TextReplaceController.h"
#include "game/widgets/Panel.h"

namespace game {

namespace {
constexpr int kStarsCount = 4;
// Index 3 follows the three stars, so the heart is the last of the kStarsCount entries.
constexpr int kHeartIndex = 3;
// Challenge levels from here on have no heart.
constexpr int32_t kFirstLevelWithoutHeart = 100;
constexpr int kStartButtonIndex = 1;
}  // namespace

// "level_12" gives 12. All that follows the first underscore must be the number: "level_12a" stops
// before the end, "level_" has no digits and "level_-3" is negative, so each gives -1, as does a
// number too big for 32 bits.
int32_t LevelDescription::ParseLevelIndex(const std::string& buttonName) {
    const auto underscore = buttonName.find('_');
    if (underscore == std::string::npos) return -1;
    const char* first = buttonName.data() + underscore + 1;
    const char* last = buttonName.data() + buttonName.size();
    int32_t value = -1;
    auto [end, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || end != last || value < 0) return -1;
    return value;
}

void LevelDescription::Show(const std::string& ButtonName, const std::string& CartoonName) {
    const int32_t levelIndex = ParseLevelIndex(ButtonName);
    if (levelIndex < 0) {
        engine::Log::Warning(gameObject()->name() + " has no level number in " + ButtonName);
        return;
    }
    std::vector<engine::Button*> buttons = gameObject()->GetComponentsInChildren<engine::Button>(true);
    if (static_cast<int>(buttons.size()) > kStartButtonIndex) {
        engine::GameObject* start = buttons[kStartButtonIndex]->gameObject();
        if (CartoonName.empty()) {
            start->SetName(ButtonName);
        } else {
            start->SetName(CartoonName);
            // The start button now carries the cartoon's name, so the level's name is stored for
            // use after it.
            ProfileManager::SetString("AfterCartooneScene", ButtonName);
        }
    } else {
        engine::Log::Warning(gameObject()->name() + " has no start button");
    }
    Show(levelIndex);
}

void LevelDescription::Show(int32_t levelIndex) {
    LevelIndex = levelIndex;
    if (auto* panel = GetComponent<Panel>())
        panel->Open();
    else
        gameObject()->SetActive(true);
    if (Title) Title->text = TextReplaceController::GetLevelName(levelIndex);
    ShowStars();
    ShowTasks();
}

void LevelDescription::ShowStars() {
    engine::GameObject* stars = gameObject()->FindChild("Stars");
    if (!stars) {
        engine::Log::Warning(gameObject()->name() + " has no Stars");
        return;
    }
    for (int i = 0; i < kStarsCount && i < stars->childCount(); ++i) {
        std::vector<engine::Image*> images = stars->GetChild(i)->GetComponentsInChildren<engine::Image>(true);
        if (images.size() < 3) {
            engine::Log::Warning(stars->GetChild(i)->path() + " needs three images");
            continue;
        }
        // Values are percentages: 50 fills half of the second image, 100 gives 1 and lights the
        // third.
        const float value = ProfileManager::GetStarValue(i, LevelIndex) / 100.0f;
        images[1]->fillAmount = value;
        images[2]->SetEnabled(value >= 1);
    }
    for (int i = kHeartIndex; i < stars->childCount(); ++i)
        stars->GetChild(i)->SetActive(LevelIndex < kFirstLevelWithoutHeart);
}

void LevelDescription::ShowTasks() {
    engine::GameObject* tasks = gameObject()->FindChild("Tasks");
    if (!tasks) return;
    std::shared_ptr<LevelTask> task = LevelTask::LoadFor(LevelIndex);
    // A level without a task asset counts as 0 pictures, which hides all the slots. Slots beyond
    // the count are hidden, and pictures beyond the number of slots are not shown.
    const size_t count = task ? task->Images.size() : 0;
    size_t k = 0;
    for (LevelDescriptionTask* slot : tasks->GetComponentsInChildren<LevelDescriptionTask>(true)) {
        slot->SetActive(k < count);
        if (k < count) slot->SetSprite(task->Images[k]);
        ++k;
    }
}

}  // namespace game

THC_REGISTER_COMPONENT(game::LevelDescription)
