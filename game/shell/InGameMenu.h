#pragma once
// The in-level menu: the game stands still while it is open. Its exits ask
// for confirmation on a small panel and leave the level through the loading
// scene: "continue_button" to the map, "Restart" to the same level again, any
// other button to the scene it is named after.
#include <string>

#include "engine/core/Reflection.h"
#include "game/widgets/Panel.h"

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

// The keyboard way into the in-level menu, on the object that holds the menu's
// corner button: Escape or P opens the menu while no other screen (shop, level
// description, dialog, result) is open, and P closes it again. Escape already
// closes the top panel, so the press that closes the menu never reopens it.
class InGameMenuKeys : public engine::Component {
    THC_COMPONENT(InGameMenuKeys, engine::Component)
  public:
    engine::Ref<InGameMenu> Menu;

    static void Reflect(engine::TypeBuilder<InGameMenuKeys>& t) { t.Field("Menu", &InGameMenuKeys::Menu); }

  protected:
    // After every panel's Update, so a press is handled once in its frame.
    void LateUpdate() override;

  private:
    bool OtherScreenOpen() const;
    // The menu was showing when the previous frame ended: this frame's keys
    // belong to the menu and its confirmation.
    bool menuShown_ = false;
};

}  // namespace game
