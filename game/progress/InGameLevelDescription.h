#pragma once
// The level's task box: a titled bubble listing each good the level asks for
// with its picture and its name, shown for a few seconds as the level starts
// and again whenever the pointer is over the task icon. The component sits on
// the hover area, which stays active; the bubble is a child of it, so hiding
// the bubble does not stop the routine.
//
// The bubble holds a "Title" text along its top and, below it, the rows: a
// grid of one column (two beyond kOneColumnMost goods) filled with copies of
// RowTemplate, whose "Icon" image shows the good and whose "Name" text,
// stretched across the row but for the icon's room, names it. The bubble is sized to what it shows: as wide
// as the longest name (or the title) in the language in use and as tall as its rows, so no language clips a
// line.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"
#include "engine/ui/PointerEvents.h"

namespace game {

class InGameLevelDescription : public engine::Component,
                               public engine::IPointerEnterHandler,
                               public engine::IPointerExitHandler {
    THC_COMPONENT(InGameLevelDescription, engine::Component)
  public:
    static constexpr double kShowDelay = 0.5;
    static constexpr double kShowTime = 5;
    static constexpr int kOneColumnMost = 5;

    engine::Ref<engine::GameObject> Bubble;
    // The grid the rows go into (a GridLayoutGroup below the title).
    engine::Ref<engine::GameObject> Rows;
    // An inactive row copied once per good.
    engine::Ref<engine::GameObject> RowTemplate;

    void OnPointerEnter(const engine::PointerEventData& e) override;
    void OnPointerExit(const engine::PointerEventData& e) override;

    static void Reflect(engine::TypeBuilder<InGameLevelDescription>& t) {
        t.Field("Bubble", &InGameLevelDescription::Bubble)
            .Field("Rows", &InGameLevelDescription::Rows)
            .Field("RowTemplate", &InGameLevelDescription::RowTemplate);
    }

  protected:
    void Start() override;

  private:
    engine::Routine ShowTasks();
    // One row per good; answers how many there are.
    int FillRows();
    void FitBubble(int goods, float widestName);
    void ShowBubble(bool isShown);
    // A level without tasks has nothing to show.
    bool hasTasks_ = false;
};

}  // namespace game
