#pragma once
// One slot of a level description's task list: the picture of a resource the
// level asks for, with a tooltip naming it while the pointer is over it.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/render/Sprite.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"

namespace game {

class LevelDescriptionTask : public engine::Component,
                             public engine::IPointerEnterHandler,
                             public engine::IPointerExitHandler {
    THC_COMPONENT(LevelDescriptionTask, engine::Component)
  public:
    // The tooltip's text element; its parent is the tooltip.
    engine::Ref<engine::Text> Bubble;
    // The tooltip's text: the resource's name.
    std::string text;

    void SetActive(bool isActive);
    // Shows the resource in the slot's image and names it in the tooltip.
    void SetSprite(const std::shared_ptr<engine::Sprite>& sprite);

    void OnPointerEnter(const engine::PointerEventData& e) override;
    void OnPointerExit(const engine::PointerEventData& e) override;

    static void Reflect(engine::TypeBuilder<LevelDescriptionTask>& t) {
        t.Field("Bubble", &LevelDescriptionTask::Bubble).Field("text", &LevelDescriptionTask::text);
    }

  protected:
    void OnDisable() override;

  private:
    void ShowTooltip(bool isShown);
};

}  // namespace game
