#include "game/shell/LevelButton.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/progress/ProfileManager.h"
#include "game/shell/CMapScene.h"
#include "game/shell/CartoonScene.h"
#include "game/text/TextReplaceController.h"

namespace game {

namespace {
constexpr int kMarks = 4;
constexpr int kFirstMarkChild = 2;
// Marks 0 to 2 are stars; 3, the golden heart, is not counted as one.
constexpr int kStarMarks = 3;
}  // namespace

std::string LevelButton::ShownKey(int k, int32_t i) {
    return "Star_" + std::to_string(k) + "_Lvl_" + std::to_string(i) + "_isShow";
}

int LevelButton::InitButton(int32_t i, ShowPanelFn ShowPanel) {
    if (engine::GameObject* index = gameObject()->FindChild("Index"))
        if (auto* text = index->GetComponent<engine::Text>())
            text->text = TextReplaceController::GetShortLevelName(i);
    auto* button = GetComponent<engine::Button>();
    if (!button) return 0;
    showPanel_ = std::move(ShowPanel);
    level_ = i;
    if (!clickBound_) {
        button->onClick.Add([self = engine::Ref<LevelButton>(this)] {
            // The story before a level is told until it has been seen or the level
            // is done; the map's replay buttons show it again.
            if (!self || !self->showPanel_) return;
            const bool tell = !self->CartoonName.empty() && !CartoonScene::IsSeen(self->CartoonName) &&
                              !CMapScene::IsLevelDone(self->level_);
            self->showPanel_(self->gameObject()->name(), tell ? self->CartoonName : std::string());
        });
        clickBound_ = true;
    }
    int stars = 0;
    int newlyShown = 0;
    for (int k = 0; k < kMarks; ++k) {
        const int child = k + kFirstMarkChild;
        if (child >= gameObject()->childCount()) break;
        engine::GameObject* mark = gameObject()->GetChild(child);
        const bool earned = ProfileManager::GetStar(k, i);
        mark->SetActive(earned);
        if (!earned) continue;
        if (k < kStarMarks) stars = std::max(stars, k + 1);
        const std::string key = ShownKey(k, i);
        if (ProfileManager::GetProperty(key) > 0) continue;
        ProfileManager::SetProperty(key, 1);
        mark->transform().SetLocalScale({0, 0, 1});
        pending_.push_back({engine::Ref<engine::GameObject>(mark), newlyShown++});
    }
    return stars;
}

engine::Routine LevelButton::ApearAfter(engine::GameObject* mark, int n) {
    engine::Ref<engine::GameObject> target(mark);
    if (n > 0) co_await engine::Seconds(ApearDelay(n));
    double t = 0;
    while (target && t < kApearSeconds) {
        // Grows past full size and settles back: 1 at the end, 1.2 at its peak.
        const double x = t / kApearSeconds;
        const float s = static_cast<float>(x * (1 + 0.8 * (1 - x)));
        target->transform().SetLocalScale({s, s, 1});
        co_await engine::NextFrame();
        t += engine::Time::deltaTime();
    }
    if (target) target->transform().SetLocalScale({1, 1, 1});
}

void LevelButton::Update() {
    // The pop-ins start once the button runs, whenever the map set it up.
    for (auto& [mark, n] : pending_)
        if (mark) StartRoutine(ApearAfter(mark.get(), n));
    pending_.clear();
}

void LevelButton::OnDisable() {
    // A pop-in cut short by paging away leaves its mark at full size.
    for (int c = kFirstMarkChild; c < kFirstMarkChild + kMarks && c < gameObject()->childCount(); ++c)
        gameObject()->GetChild(c)->transform().SetLocalScale({1, 1, 1});
}

void LevelButton::SetInteractable(bool isInteractable) {
    if (auto* button = GetComponent<engine::Button>()) button->SetInteractable(isInteractable);
    for (int c = 0; c < 2 && c < gameObject()->childCount(); ++c)
        gameObject()->GetChild(c)->SetActive(isInteractable);
    if (engine::GameObject* lock = gameObject()->FindChild("Lock")) lock->SetActive(!isInteractable);
}

}  // namespace game

THC_REGISTER_COMPONENT(game::LevelButton)
