/*
 * Stops time while the menu is enabled, asks for confirmation before leaving a level and opens or
 * closes the menu by key. ShowSimplePanel fills the confirmation panel for one scene name and
 * binds its yes button to MoveToScene, which sets where a following cartoon leads and then asks
 * the scene changer. InGameMenuKeys works apart from this in LateUpdate, using the menu state it
 * remembered from its previous run.
 */
#include "game/shell/InGameMenu.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneQuery.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/progress/ProfileManager.h"
#include "game/shell/SceneManager.h"
#include "game/text/TextReplaceController.h"

namespace game {

THC_REGISTER_COMPONENT(InGameMenu)
THC_REGISTER_COMPONENT(InGameMenuKeys)

void InGameMenu::OnEnable() {
    engine::Time::SetTimeScale(0);
}

void InGameMenu::OnDisable() {
    // Sets 1 and not the scale from before the menu, so a game running at 2 goes on at 1.
    engine::Time::SetTimeScale(1);
}

namespace {
void SetText(engine::GameObject* root, std::string_view path, const std::string& text) {
    engine::GameObject* obj = root->Find(path);
    engine::Text* field = obj ? obj->GetComponent<engine::Text>() : nullptr;
    // A missing text only logs a warning, so the panel still opens.
    if (field)
        field->text = text;
    else
        engine::Log::Warning(root->name() + " has no text " + std::string(path));
}
}  // namespace

void InGameMenu::ShowSimplePanel(const std::string& scene_name) {
    engine::GameObject* simple = gameObject()->FindDescendant("simple_panel");
    if (!simple) {
        engine::Log::Error(gameObject()->name() + " has no simple_panel");
        return;
    }
    if (engine::GameObject* title = simple->FindDescendant("title"))
        SetText(title, "", TextReplaceController::GetTextByKey(scene_name + "_title"));
    if (engine::GameObject* small = simple->FindDescendant("PanelSmall"))
        SetText(small, "Header", TextReplaceController::GetTextByKey(scene_name + "_header"));
    if (Panel* panel = simple->GetComponent<Panel>())
        panel->Open();
    else
        simple->SetActive(true);
    engine::GameObject* yes = simple->FindDescendant("yes_button");
    engine::Button* button = yes ? yes->GetComponent<engine::Button>() : nullptr;
    if (!button) {
        engine::Log::Error(simple->name() + " has no yes_button");
        return;
    }
    // Each call adds a handler. Without the clear, a second call would leave the earlier one in
    // place and one click would ask for both scenes.
    button->onClick.Clear();
    engine::Ref<InGameMenu> self(this);
    // scene_name is captured by value because the reference may be gone when the click comes.
    button->onClick.Add([self, scene_name] {
        if (self) self->MoveToScene(scene_name);
    });
}

void InGameMenu::MoveToScene(const std::string& button_name) {
    // CartoonScene::Start reads this key, so a cartoon without a ThenScene goes on to the map.
    ProfileManager::SetString("AfterCartooneScene", "MapScene");
    std::string target = button_name;
    if (button_name == "continue_button")
        target = "MapScene";
    else if (button_name == "Restart")
        target = engine::SceneManager::ActiveSceneName();
    if (!SceneManager::Instance) {
        engine::Log::Error("No scene changer to leave to " + target);
        return;
    }
    SceneManager::Instance->MoveToScene(target, false);
}

void InGameMenuKeys::LateUpdate() {
    if (!Menu) return;
    // Uses the state from the end of the previous LateUpdate. If the menu was closed earlier in
    // this frame by the same key press, wasShown is still true and the press does not open it
    // again.
    const bool wasShown = menuShown_;
    const bool escape = engine::Input::GetKeyDown(engine::Key::Escape);
    const bool pause = engine::Input::GetKeyDown(engine::Key::P);
    Panel* holder = gameObject()->GetComponent<Panel>();
    if (!wasShown && (escape || pause) && !Menu->gameObject()->activeInHierarchy() &&
        (!holder || holder->IsCurrent()) && !OtherScreenOpen())
        Menu->Open();
    else if (wasShown && pause && Menu->IsCurrent())
        Menu->Close();
    menuShown_ = Menu && Menu->gameObject()->activeInHierarchy();
}

bool InGameMenuKeys::OtherScreenOpen() const {
    // The panels the menu sits in (the level's interface) are open while it
    // plays; any other open panel is a screen of its own.
    const engine::GameObject* menu = Menu->gameObject();
    for (const Panel* panel : engine::ComponentsInScenes<Panel>()) {
        bool holdsMenu = false;
        // The walk starts at the menu's own object, so a panel on the menu itself is not taken for
        // another screen.
        for (const engine::GameObject* o = menu; o && !holdsMenu; o = o->parent())
            holdsMenu = o == panel->gameObject();
        if (!holdsMenu) return true;
    }
    return false;
}

}  // namespace game
