#pragma once
// The award list screen: one entry per award, in list order, made from an
// entry template that waits hidden among the entries. Each entry shows the
// award's picture and title and, while unfinished, how far the player got
// ("Collected: 48/50").
#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "game/progress/Achivment.h"

namespace game {

class AchivmentList : public engine::Component {
    THC_COMPONENT(AchivmentList, engine::Component)
  public:
    // An entry with the children "text" and "result"; new entries go next to it.
    engine::Ref<Achivment> Template;

    static void Reflect(engine::TypeBuilder<AchivmentList>& t) {
        t.Field("Template", &AchivmentList::Template);
    }

  protected:
    void Start() override;
};

}  // namespace game
