/*
 * Builds the award entries once, when the screen starts, by copying the template object for each
 * award AwardController holds. Progress comes from the profile, so counts reported in the current
 * scene show only once they are written there. With no awards the template is still hidden and the
 * list stays empty.
 */
#include "game/progress/AchivmentList.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/progress/AwardController.h"
#include "game/progress/ProfileManager.h"
#include "game/text/TextReplaceController.h"

namespace game {

void AchivmentList::Start() {
    if (!Template) {
        engine::Log::Error(gameObject()->name() + ": AchivmentList has no Template");
        return;
    }
    engine::GameObject* list = Template->gameObject()->parent();
    Template->gameObject()->SetActive(false);
    for (const Award& award : AwardController::GetAllAchievments()) {
        engine::GameObject* obj = engine::GameObject::Instantiate(*Template->gameObject(), list);
        obj->SetName(award.Resource);
        obj->SetActive(true);
        auto* entry = obj->GetComponent<Achivment>();
        entry->ParentStart(award.Image);
        const int32_t progress = ProfileManager::GetProperty(award.Resource);
        // A finished award gets an empty line, so a stored 51 of 50 is not shown as "51/50".
        const std::string result =
            award.IsComplete(progress)
                ? std::string()
                : TextReplaceController::GetTextWithParameter(
                      "Collected", std::to_string(progress) + "/" + std::to_string(award.NeedCount));
        entry->SetFullTipText(award.Text(), result);
    }
}

}  // namespace game

THC_REGISTER_COMPONENT(game::AchivmentList)
