#pragma once
// The main menu scene's controller. Coming back from a level (the scene
// changer sets a menu number above 0 for "MapScene") it opens the map panel
// straight away, so the player lands on the map and not on the title screen;
// it also tells the publisher layer which screen is showing.
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

namespace game {

class CMainMenuScene : public engine::Component {
    THC_COMPONENT(CMainMenuScene, engine::Component)
  public:
    void QuitGame();

    static void Reflect(engine::TypeBuilder<CMainMenuScene>& t) {
        t.Method("QuitGame", &CMainMenuScene::QuitGame);
    }

  protected:
    void Start() override;
};

}  // namespace game
