#pragma once
// One award as the player sees it: an entry of the award list (its picture,
// title and progress) and also the sliding panel that announces a won award.
// An unfinished award's picture is greyed; a won one shows in full colour.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"

namespace game {

class Achivment : public engine::Component,
                  public engine::IPointerEnterHandler,
                  public engine::IPointerExitHandler {
    THC_COMPONENT(Achivment, engine::Component)
  public:
    // Tint of an unfinished award's picture while pointed at.
    engine::Color startAlphaColor{0, 0, 0, 0.15686275f};
    // Tint of an unfinished award's picture.
    engine::Color shadowColor{0.6f, 0.6f, 0.6f, 1};
    // The picture: the second image among the entry and its active
    // descendants (the first is the entry's own background).
    engine::Ref<engine::Image> self;

    // Shows the award's picture, greyed until SetFullTipText says it is won.
    void ParentStart(const std::shared_ptr<engine::Sprite>& mainSprite);
    // The title into the child "text", the progress into the child "result";
    // an empty progress marks the award as won.
    void SetFullTipText(const std::string& tipText, const std::string& tipResult);

    void OnPointerEnter(const engine::PointerEventData& e) override;
    void OnPointerExit(const engine::PointerEventData& e) override;

    static void Reflect(engine::TypeBuilder<Achivment>& t) {
        t.Field("startAlphaColor", &Achivment::startAlphaColor)
            .Field("shadowColor", &Achivment::shadowColor)
            .Field("self", &Achivment::self);
    }

  private:
    engine::Image* Picture();
    void TintUnlessWon(engine::Color c);
    void SetChildText(const char* child, const std::string& text);
};

}  // namespace game
