#pragma once
// The in-level menu: the game stands still while it is open. Its exits ask
// for confirmation on a small panel and leave the level through the loading
// scene: "continue_button" to the map, "Restart" to the same level again, any
// other button to the scene it is named after.
#include <string>

#include "engine/core/Reflection.h"
#include "game/shell/Panel.h"

namespace game {

class InGameMenu : public Panel {
    THC_COMPONENT(InGameMenu, Panel)
  public:
    // Fills the confirmation panel "simple_panel" with the target's title and
    // header and opens it; its "yes_button" then leaves to the target.
    void ShowSimplePanel(const std::string& scene_name);
    void MoveToScene(const std::string& button_name);

    static void Reflect(engine::TypeBuilder<InGameMenu>& t) {
        t.Method("ShowSimplePanel", &InGameMenu::ShowSimplePanel)
            .Method("MoveToScene", &InGameMenu::MoveToScene);
    }

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
