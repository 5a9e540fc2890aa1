#pragma once
// The players panel of the main menu: a fixed number of name slots listing
// the players, buttons to create, select and delete a player, and the
// difficulty toggles of the selected one. When the menu opens it loads the
// last player (and closes itself at once when that works), takes players
// whose save file is missing or damaged off the list and says so, and forces
// the creation of a player while there is none: the name panel then cannot be
// cancelled or closed with Escape.
//
// The player list is the common settings' "PlayerName" + slot (slots filled
// from 0 without gaps) and "last_player_name" ("%#$!" for no player). A
// damaged file is set aside with its bytes intact, never deleted. After the
// player or the difficulty changed, hiding the panel reloads the main menu so
// that everything on it shows the new player.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/progress/PlayerNames.h"
#include "game/widgets/Panel.h"

namespace game {

class PlayerControl : public engine::Component {
    THC_COMPONENT(PlayerControl, engine::Component)
  public:
    // The name slots in order; each one's parent is its button, whose image
    // shows the selection. Their number is the most players there can be.
    std::vector<engine::Ref<engine::Text>> textFields;
    engine::Ref<Panel> createPanel;
    engine::Ref<engine::Button> createPanelCanselButton;
    engine::Ref<engine::Button> createPanelOkButton;
    // Says under the name entry why a name cannot be taken.
    engine::Ref<engine::Text> createPanelHint;
    engine::Ref<Panel> mesagePanel;
    engine::Ref<engine::Text> messageField;
    // Opened and answered by the screen's own button bindings.
    engine::Ref<Panel> deletePanel;
    // The delete question, which names the player.
    engine::Ref<engine::Text> deleteQuestion;
    engine::Ref<engine::InputField> inputField;
    // Toggle k stands for difficulty value k (0, EASY, HARD).
    std::vector<engine::Ref<engine::Toggle>> modeButtons;
    // The main menu's welcome text, and what it is shown on (hidden while
    // there is nobody to greet).
    engine::Ref<engine::Text> playerNameOnButton;
    engine::Ref<engine::GameObject> playerNamePlate;
    engine::Ref<engine::GameObject> CreateButton;
    // The players panel itself.
    engine::Ref<Panel> self;

    std::vector<std::string> playersNames;
    int activeIndex = 0;
    static inline const std::string key = "PlayerName";
    static inline const std::string defaultValue = "%#$!";
    bool flagNotReSetDifficulty = false;
    bool NotChangedPlayer = true;

    void ButtonClick(int index);
    void CreateNewPlayer();
    void DeleteActivePlayer();
    void SelectActivePlayer(bool need_close_panel);
    void ActivateCreatePanel(bool isActivate);
    void OnTextChange();
    void ClosePanel();
    void ReSetDifficulty(int difficulty);
    void ReSetDifficultyByButtons();
    void SetActivModeButttonsCurentDifficulty();
    // Fills the delete question with the selected player's name and opens it.
    void AskDeleteActivePlayer();

    int numberOfSlots() const { return static_cast<int>(textFields.size()); }
    // Why the entry's text cannot become a new player (Ok when it can).
    PlayerNameCheck EntryCheck() const;

    static void Reflect(engine::TypeBuilder<PlayerControl>& t) {
        t.Field("textFields", &PlayerControl::textFields)
            .Field("createPanel", &PlayerControl::createPanel)
            .Field("createPanelCanselButton", &PlayerControl::createPanelCanselButton)
            .Field("createPanelOkButton", &PlayerControl::createPanelOkButton)
            .Field("createPanelHint", &PlayerControl::createPanelHint)
            .Field("mesagePanel", &PlayerControl::mesagePanel)
            .Field("messageField", &PlayerControl::messageField)
            .Field("deletePanel", &PlayerControl::deletePanel)
            .Field("deleteQuestion", &PlayerControl::deleteQuestion)
            .Field("inputField", &PlayerControl::inputField)
            .Field("modeButtons", &PlayerControl::modeButtons)
            .Field("playerNameOnButton", &PlayerControl::playerNameOnButton)
            .Field("playerNamePlate", &PlayerControl::playerNamePlate)
            .Field("CreateButton", &PlayerControl::CreateButton)
            .Field("self", &PlayerControl::self)
            .Method("ButtonClick", &PlayerControl::ButtonClick)
            .Method("CreateNewPlayer", &PlayerControl::CreateNewPlayer)
            .Method("DeleteActivePlayer", &PlayerControl::DeleteActivePlayer)
            .Method("AskDeleteActivePlayer", &PlayerControl::AskDeleteActivePlayer)
            .Method("SelectActivePlayer", &PlayerControl::SelectActivePlayer)
            .Method("ActivateCreatePanel", &PlayerControl::ActivateCreatePanel)
            .Method("OnTextChange", &PlayerControl::OnTextChange)
            .Method("ClosePanel", &PlayerControl::ClosePanel)
            .Method("ReSetDifficulty", &PlayerControl::ReSetDifficulty)
            .Method("ReSetDifficultyByButtons", &PlayerControl::ReSetDifficultyByButtons)
            .Method("SetActivModeButttonsCurentDifficulty",
                    &PlayerControl::SetActivModeButttonsCurentDifficulty);
    }

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void LoadPlayersName();
    void FillPlayersName();
    bool SafetyLoadProfile(const std::string& profileName);
    bool TryLoadProfile(const std::string& name);
    void ReloadPlayerName();
    void ActivateCreatePanelIfNeeded();
    void SetActiveIndex(int index);
    void SetActivModeButtons(int index);
    void ShowCreateButton();
    void ShowMessage(const std::string& text);
    void CloseOtherPanelsOverTheMenu();
    int PlayerCount() const { return static_cast<int>(playersNames.size()); }

    bool started_ = false;
    // The damaged-save message stands in the way of the name panel: once the
    // player has read and closed it, the name panel opens.
    bool createAfterMessage_ = false;
};

}  // namespace game
