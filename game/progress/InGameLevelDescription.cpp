#include "game/progress/InGameLevelDescription.h"

#include <string>

#include "game/progress/LevelTask.h"
#include "game/shell/GameController.h"
#include "game/text/TextReplaceController.h"

namespace game {

void InGameLevelDescription::Start() {
    StartRoutine(ShowTasks());
}

engine::Routine InGameLevelDescription::ShowTasks() {
    std::string names;
    if (auto task = LevelTask::LoadFor(GameController::CurrentLevelNumber)) {
        for (const auto& image : task->Images) {
            if (!image) continue;
            if (!names.empty()) names += '\n';
            names += TextReplaceController::GetTextByKey(image->name());
        }
    }
    hasTasks_ = !names.empty();
    if (Bubble) Bubble->text = names;
    ShowBubble(false);
    if (!hasTasks_) co_return;
    co_await engine::Seconds(kShowDelay);
    ShowBubble(true);
    co_await engine::Seconds(kShowTime);
    ShowBubble(false);
}

void InGameLevelDescription::OnPointerEnter(const engine::PointerEventData&) {
    if (hasTasks_) ShowBubble(true);
}

void InGameLevelDescription::OnPointerExit(const engine::PointerEventData&) {
    ShowBubble(false);
}

void InGameLevelDescription::ShowBubble(bool isShown) {
    if (Bubble && Bubble->gameObject()->parent()) Bubble->gameObject()->parent()->SetActive(isShown);
}

}  // namespace game

THC_REGISTER_COMPONENT(game::InGameLevelDescription)
