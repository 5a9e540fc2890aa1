/*
 * Builds the list of goods once as the level starts, sizes the bubble to it and times its first
 * showing. Start launches the ShowTasks routine, which has FillRows copy a row per good and
 * FitBubble measure the result, then shows the bubble between two waits. hasTasks_, set from the
 * number of rows, decides later whether pointing at the icon shows anything.
 */
#include "game/progress/InGameLevelDescription.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/CurrentGame.h"
#include "game/progress/LevelTask.h"
#include "game/text/TextReplaceController.h"

namespace game {

namespace {
// Room beside the title's text, so it never touches the bubble's rim.
constexpr float kTitleMargin = 48;

// Null when the parent, the child or its component is missing, so a row template without an icon
// or a name is still copied.
template <class T>
T* ComponentOf(engine::GameObject* parent, const char* child) {
    engine::GameObject* o = parent ? parent->FindChild(child) : nullptr;
    return o ? o->GetComponent<T>() : nullptr;
}
}  // namespace

void InGameLevelDescription::Start() {
    StartRoutine(ShowTasks());
}

engine::Routine InGameLevelDescription::ShowTasks() {
    hasTasks_ = FillRows() > 0;
    ShowBubble(false);
    if (!hasTasks_) co_return;
    co_await engine::Seconds(kShowDelay);
    ShowBubble(true);
    co_await engine::Seconds(kShowTime);
    ShowBubble(false);
}

int InGameLevelDescription::FillRows() {
    if (!Rows || !RowTemplate) {
        engine::Log::Warning(gameObject()->name() + " task box has no rows or no row template");
        return 0;
    }
    RowTemplate->SetActive(false);
    int goods = 0;
    float widestName = 0;
    if (auto task = LevelTask::LoadFor(CurrentGame::LevelNumber)) {
        for (const auto& image : task->Images) {
            // An empty picture gets no row and is not counted, so the row numbers have no gaps and
            // the bubble no spare line.
            if (!image) continue;
            engine::GameObject* row = engine::GameObject::Instantiate(*RowTemplate, Rows.get());
            row->SetName("Row" + std::to_string(goods));
            row->SetActive(true);
            if (auto* icon = ComponentOf<engine::Image>(row, "Icon")) icon->sprite = image;
            if (auto* name = ComponentOf<engine::Text>(row, "Name")) {
                name->text = TextReplaceController::GetTextByKey(image->name());
                // Measured after the text is set, since the widest name sets the width of the
                // cells.
                widestName = std::max(widestName, name->preferredWidth());
            }
            ++goods;
        }
    }
    if (goods > 0) FitBubble(goods, widestName);
    return goods;
}

void InGameLevelDescription::FitBubble(int goods, float widestName) {
    auto* grid = Rows->GetComponent<engine::GridLayoutGroup>();
    engine::RectTransform* bubble = Bubble ? Bubble->rectTransform() : nullptr;
    const engine::RectTransform* row = RowTemplate->rectTransform();
    engine::GameObject* nameObject = RowTemplate->FindChild("Name");
    const engine::RectTransform* name = nameObject ? nameObject->rectTransform() : nullptr;
    if (!grid || !bubble || !row || !name) {
        engine::Log::Warning(gameObject()->name() + " task box cannot be sized");
        return;
    }
    // The name stretches across its row but for the icon's room (a negative
    // size delta); a pixel to spare keeps rounding from cutting a letter.
    const float cellWidth = widestName - name->sizeDelta().x + 1;
    const int columns = goods > kOneColumnMost ? 2 : 1;
    // Rounds up, so an odd good gets a line of its own: 7 goods make 2 columns and (7 + 1) / 2 = 4
    // lines, while 5 goods stay in 1 column with 5 lines.
    const int lines = (goods + columns - 1) / columns;
    grid->constraint = engine::GridConstraint::FixedColumnCount;
    grid->constraintCount = columns;
    grid->cellSize = {cellWidth, row->sizeDelta().y};
    // Gaps lie only between cells, hence columns - 1 of them: two cells of 160, a spacing of 10
    // and no padding make 330.
    const float width = static_cast<float>(grid->padding.left + grid->padding.right) + columns * cellWidth +
                        static_cast<float>(columns - 1) * grid->spacing.x;
    const float height = static_cast<float>(grid->padding.top + grid->padding.bottom) +
                         lines * row->sizeDelta().y + static_cast<float>(lines - 1) * grid->spacing.y;
    // The rows fill the bubble below the title's band.
    engine::GameObject* titleObject = Bubble->FindChild("Title");
    const engine::RectTransform* titleRect = titleObject ? titleObject->rectTransform() : nullptr;
    const auto* title = titleObject ? titleObject->GetComponent<engine::Text>() : nullptr;
    const float titleHeight = titleRect ? titleRect->sizeDelta().y : 0;
    const float titleWidth = title ? title->preferredWidth() + kTitleMargin : 0;
    // A long title can be wider than the rows, so the larger of the two widths wins; a missing
    // title adds neither width nor height.
    bubble->SetSizeDelta({std::max(width, titleWidth), height + titleHeight});
}

void InGameLevelDescription::OnPointerEnter(const engine::PointerEventData&) {
    if (hasTasks_) ShowBubble(true);
}

void InGameLevelDescription::OnPointerExit(const engine::PointerEventData&) {
    ShowBubble(false);
}

void InGameLevelDescription::ShowBubble(bool isShown) {
    if (Bubble) Bubble->SetActive(isShown);
}

}  // namespace game

THC_REGISTER_COMPONENT(game::InGameLevelDescription)
