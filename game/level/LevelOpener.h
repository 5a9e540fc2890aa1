#pragma once
// Stands in for the screens in front of a level (the upgrade shop, the
// level's description) in levels that have none: after Delay seconds, or at
// once when its button is clicked, it opens the in-level interface and brings
// the level's objects into view, then hides itself.
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "game/shell/Panel.h"

namespace game {

class LevelOpener : public engine::Component {
    THC_COMPONENT(LevelOpener, engine::Component)
  public:
    // Game seconds before the level opens by itself.
    float Delay = 1;
    engine::Ref<Panel> InterfacePanel;

    void Open();

    static void Reflect(engine::TypeBuilder<LevelOpener>& t) {
        t.Field("Delay", &LevelOpener::Delay).Field("InterfacePanel", &LevelOpener::InterfacePanel);
    }

  protected:
    void Start() override;

  private:
    engine::Routine OpenLater();
};

}  // namespace game
