#pragma once
// The main menu scene's controller. Coming back from a level (the scene
// changer sets a menu number above 0 for "MapScene") it opens the map panel
// straight away, so the player lands on the map and not on the title screen;
// it also tells the publisher layer which screen is showing.
//
// The menu's animation has a bool "IsMenu": true shows the title screen, false
// moves it out of the way of the map (state "InMap"). Whenever the menu panel
// gets its buttons back (the map or another panel over it closed) the
// animation returns to the menu. Escape on the bare menu asks whether to quit.
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "game/widgets/Panel.h"

namespace game {

class CMainMenuScene : public engine::Component {
    THC_COMPONENT(CMainMenuScene, engine::Component)
  public:
    // The animation with "IsMenu" and the state "InMap"; none leaves the menu still.
    engine::Ref<engine::Animator> menuAnimator;
    // The "are you sure" panel that Escape and the quit button open.
    engine::Ref<Panel> QuitPanel;

    // Both hide the menu for the map (the standard and the publisher's own Play).
    void MoveToMapSceneStandart();
    void MoveToMapScene();
    // Brings the title screen back.
    void MoveToMenuScene();
    // The publisher's buttons, handed on to its layer.
    void MvButonClick();
    void HowToPlayClick();
    void OpenFacebook();
    void OpenSupport();
    // Opens the quit question over the menu.
    void AskQuit();
    void QuitGame();

    static void Reflect(engine::TypeBuilder<CMainMenuScene>& t) {
        t.Field("menuAnimator", &CMainMenuScene::menuAnimator)
            .Field("QuitPanel", &CMainMenuScene::QuitPanel)
            .Method("MoveToMapSceneStandart", &CMainMenuScene::MoveToMapSceneStandart)
            .Method("MoveToMapScene", &CMainMenuScene::MoveToMapScene)
            .Method("MoveToMenuScene", &CMainMenuScene::MoveToMenuScene)
            .Method("MvButonClick", &CMainMenuScene::MvButonClick)
            .Method("HowToPlayClick", &CMainMenuScene::HowToPlayClick)
            .Method("OpenFacebook", &CMainMenuScene::OpenFacebook)
            .Method("OpenSupport", &CMainMenuScene::OpenSupport)
            .Method("AskQuit", &CMainMenuScene::AskQuit)
            .Method("QuitGame", &CMainMenuScene::QuitGame);
    }

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    void SetIsMenu(bool isMenu);
    engine::Ref<Panel> menuPanel_;
    engine::Event<>::Id listener_ = 0;
    // The menu panel was on top when the last frame ended: an Escape that
    // closed a panel over it in this frame was that panel's.
    bool menuWasCurrent_ = false;
};

}  // namespace game
