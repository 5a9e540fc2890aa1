/*
 * Manages the players: lists them in numbered slots of the profile store, loads one, and creates
 * or deletes them. Start reads the list, loads the last player and hides the panel if that worked.
 * Later changes edit playersNames, call FillPlayersName to bring store and screen in line, then
 * load the player at activeIndex through SelectActivePlayer. Such changes clear NotChangedPlayer,
 * and OnDisable then reopens the main menu for the new player. A message about a lost save goes
 * before the create panel, which waits in Update until the message is closed.
 */
#include "game/progress/PlayerControl.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneQuery.h"
#include "engine/ui/Image.h"
#include "engine/ui/Utf8.h"
#include "game/common/ShellHooks.h"
#include "game/progress/ProfileManager.h"
#include "game/sound/CSoundManager.h"
#include "game/text/TextReplaceController.h"

namespace game {

THC_REGISTER_COMPONENT(PlayerControl)

namespace {

// Holds the name of the player loaded last; defaultValue, or no key at all, means there is none.
const std::string kLastPlayer = "last_player_name";

void SetInteractable(engine::Button* button, bool on) {
    if (button) button->interactable = on;
}

}  // namespace

void PlayerControl::Start() {
    if (!self) self = GetComponent<Panel>();
    if (!self) {
        engine::Log::Warning(gameObject()->name() + " PlayerControl has no panel");
        return;
    }
    // Over a panel that is not current (the map, opened for a return from a
    // level) the players panel cannot open; it then only hides when done.
    // Without a player to load it must show, so it makes room first.
    if (self->Parent && !self->Parent->IsCurrent() &&
        ProfileManager::checkProfile(ProfileManager::GetString(kLastPlayer, defaultValue)) !=
            READ_PROFILE_RESULT::READ_SUCCESS)
        CloseOtherPanelsOverTheMenu();
    // Noted before Open, because it decides at the end whether the panel is closed or its object
    // is only hidden.
    const bool opened = !self->Parent || self->Parent->IsCurrent();
    self->Open();
    if (inputField) {
        // Names become file names: only the letters the string table allows.
        const std::u32string accepted =
            engine::utf8::Decode(TextReplaceController::GetTextByKey("UserNameAcceptedChars"));
        // The handler keeps its own copy of the letters, since it is called after Start has
        // returned. It answers 0 for a letter that is not among them.
        inputField->onValidateInput = [accepted](const std::string&, int, char32_t ch) -> char32_t {
            return accepted.find(ch) == std::u32string::npos ? 0 : ch;
        };
        engine::Ref<PlayerControl> me(this);
        inputField->onValueChanged.Add([me](const std::string&) {
            if (me) me->OnTextChange();
        });
        // Enter after the name confirms it, as the OK button does.
        inputField->onEndEdit.Add([me](const std::string&) {
            const bool enter = engine::Input::GetKeyDown(engine::Key::Return) ||
                               engine::Input::GetKeyDown(engine::Key::KeypadEnter);
            if (me && enter && me->createPanel && me->createPanel->IsCurrent()) me->CreateNewPlayer();
        });
    }
    // The list comes first: SafetyLoadProfile looks the name up in playersNames to find the slot
    // to select.
    LoadPlayersName();
    const bool ok = SafetyLoadProfile(ProfileManager::GetString(kLastPlayer, defaultValue));
    if (PlayerCount() > 0) SelectActivePlayer(false);
    // SelectActivePlayer may have just cleared the flag. Setting it again keeps the hiding below
    // from counting as a change and reloading the menu through OnDisable.
    NotChangedPlayer = true;
    started_ = true;
    // The panel stays when the load failed or when another panel, such as the one for a new name,
    // has become current.
    if (ok && self->IsCurrent()) {
        if (opened)
            self->Close();
        else
            self->gameObject()->SetActive(false);
    }
    ReloadPlayerName();
}

void PlayerControl::CloseOtherPanelsOverTheMenu() {
    const engine::Scene* scene = gameObject()->scene();
    if (!scene) return;
    for (Panel* panel : engine::ComponentsInScene<Panel>(*scene, true))
        if (panel != self.get() && panel->Parent == self->Parent && panel->IsCurrent()) panel->Close();
}

void PlayerControl::OnEnable() {
    // The first showing is left to Start. Later ones begin with an empty name field and no change
    // noted.
    if (!started_) return;
    if (inputField) inputField->SetTextWithoutNotify("");
    NotChangedPlayer = true;
    SetActivModeButttonsCurentDifficulty();
}

void PlayerControl::OnDisable() {
    // Hidden by closing, not by the scene going away (which leaves the object
    // active itself): after a change, the menu shows the new player.
    if (!started_ || NotChangedPlayer || gameObject()->activeSelf()) return;
    // Set before the menu loads, so one change reloads it once.
    NotChangedPlayer = true;
    if (!ShellHooks::MoveToScene("MainMenuScene", true)) engine::SceneManager::LoadScene("MainMenuScene");
}

void PlayerControl::Update() {
    // ActivateCreatePanelIfNeeded sets createAfterMessage_ when the message keeps it from opening
    // the create panel. It is called again from here once the message has gone.
    if (!createAfterMessage_ || !mesagePanel || mesagePanel->gameObject()->activeSelf()) return;
    createAfterMessage_ = false;
    mesagePanel->IsIgnoreEsc = false;
    ActivateCreatePanelIfNeeded();
}

// ---- The list -------------------------------------------------------------

void PlayerControl::LoadPlayersName() {
    playersNames.clear();
    std::vector<std::string> removed;
    // Reading stops at the first missing key, so the slots must be numbered without gaps;
    // FillPlayersName writes them that way.
    for (int p = 0; ProfileManager::HasKey(key + std::to_string(p)) && p < numberOfSlots(); ++p) {
        const std::string name = ProfileManager::GetString(key + std::to_string(p), "");
        if (name.empty()) continue;
        const bool listed = std::any_of(playersNames.begin(), playersNames.end(), [&](const std::string& n) {
            return PlayerNames::SameIgnoringCase(n, name);
        });
        if (listed) continue;  // one player, listed twice: keep the first
        if (ProfileManager::checkProfile(name) != READ_PROFILE_RESULT::READ_SUCCESS) {
            // A save that does not check out is set aside and its name left off the list; the
            // names are gathered so that one message covers them all.
            ProfileManager::setAsideProfile(name);
            removed.push_back(name);
            continue;
        }
        playersNames.push_back(name);
    }
    if (!removed.empty()) {
        std::string names;
        for (const std::string& n : removed) names += (names.empty() ? "" : ", ") + n;
        ShowMessage(TextReplaceController::GetTextWithParameter(
            removed.size() >= 2 ? "ErrorSaveGameMessageSeveral" : "ErrorSaveGameMessageSingle", names));
    }
    if (ProfileManager::playerListRebuilt) {
        // Said once, unless a damaged save already has the message.
        ProfileManager::playerListRebuilt = false;
        if (removed.empty()) ShowMessage(TextReplaceController::GetTextByKey("PlayerListRebuiltMessage"));
    }
    // The list may have become shorter than the selected slot: with 2 players left, index 3 moves
    // to 1, and with none to 0.
    if (activeIndex > 0 && activeIndex >= PlayerCount()) SetActiveIndex(std::max(0, PlayerCount() - 1));
    if (activeIndex < 0) activeIndex = 0;
    FillPlayersName();
    ShowCreateButton();
}

// Makes the numbered keys and the text fields match playersNames, so the list must be changed
// before the call. Names move up to close gaps: with 2 players left of 3, keys 0 and 1 are
// rewritten where they differ, key 2 is deleted and its button hidden.
void PlayerControl::FillPlayersName() {
    for (int i = 0; i < PlayerCount(); ++i) {
        const std::string slotKey = key + std::to_string(i);
        if (ProfileManager::GetString(slotKey, "") != playersNames[i] || !ProfileManager::HasKey(slotKey))
            ProfileManager::SetString(slotKey, playersNames[i]);
        if (i >= numberOfSlots() || !textFields[i]) continue;
        textFields[i]->text = playersNames[i];
        if (engine::GameObject* button = textFields[i]->gameObject()->parent()) button->SetActive(true);
    }
    for (int i = PlayerCount(); i < numberOfSlots(); ++i) {
        if (ProfileManager::HasKey(key + std::to_string(i)))
            ProfileManager::DeleteKey(key + std::to_string(i));
        if (!textFields[i]) continue;
        textFields[i]->text.clear();
        if (engine::GameObject* button = textFields[i]->gameObject()->parent()) button->SetActive(false);
    }
    ProfileManager::SaveProfile();
}

void PlayerControl::ShowCreateButton() {
    if (CreateButton) CreateButton->SetActive(PlayerCount() < numberOfSlots());
}

void PlayerControl::ShowMessage(const std::string& text) {
    if (messageField) messageField->text = text;
    if (mesagePanel) mesagePanel->Open();
    engine::Log::Warning(text);
}

// The limit is the number of slots, not of players, because CreateNewPlayer selects a slot before
// its name is in the list. Only the highlight and activeIndex change; nothing is loaded.
void PlayerControl::SetActiveIndex(int index) {
    if (index < 0 || index >= numberOfSlots()) return;
    auto selection = [&](int slot) -> engine::Image* {
        if (slot < 0 || slot >= numberOfSlots() || !textFields[slot]) return nullptr;
        engine::GameObject* button = textFields[slot]->gameObject()->parent();
        return button ? button->GetComponent<engine::Image>() : nullptr;
    };
    // The old slot is cleared first, so selecting the same slot again leaves it lit.
    if (engine::Image* old = selection(activeIndex)) old->color = {1, 1, 1, 0};
    if (engine::Image* now = selection(index)) now->color = {1, 1, 1, 1};
    activeIndex = index;
}

// ---- Loading a player -----------------------------------------------------

bool PlayerControl::TryLoadProfile(const std::string& name) {
    const READ_PROFILE_RESULT result = ProfileManager::loadProfile(name);
    // These two results count as failure: the file is set aside and the key removed, so the next
    // start does not ask for this player again. Other results go on as loaded.
    if (result == READ_PROFILE_RESULT::FILE_NOT_FOUND || result == READ_PROFILE_RESULT::HASH_DOES_NOT_MATCH) {
        ProfileManager::setAsideProfile(name);
        ProfileManager::DeleteKey(kLastPlayer);
        return false;
    }
    ProfileManager::SaveProfile();
    ProfileManager::SetString(kLastPlayer, name);
    return true;
}

// Loads a profile and brings the create panel, the highlighted slot, the volumes and the
// difficulty toggles in line with it. These steps run after a failed load as well. playersNames is
// left as it is; SelectActivePlayer takes a lost player off it.
bool PlayerControl::SafetyLoadProfile(const std::string& profileName) {
    const bool ok = TryLoadProfile(profileName);
    if (ProfileManager::GetCommonProperty("isSystemCursor") == 1) ShellHooks::SetSystemCursor(true);
    // Without a player the name panel must open, but never over the message
    // that says why a player is gone: that one is read first.
    const bool messageShown = mesagePanel && mesagePanel->gameObject()->activeSelf();
    // With the message up, this call only puts the create panel off until Update.
    if (profileName == defaultValue || !ok || messageShown) ActivateCreatePanelIfNeeded();
    for (int i = 0; i < PlayerCount(); ++i) {
        if (playersNames[i] != profileName) continue;
        SetActiveIndex(i);
        break;
    }
    if (activeIndex >= PlayerCount()) SetActiveIndex(0);
    // Volumes are stored as percentages: 50 becomes 0.5.
    CSoundManager::SetMusicVolume(ProfileManager::GetCommonProperty("music_volume") / 100.0f);
    CSoundManager::SetSoundVolume(ProfileManager::GetCommonProperty("sound_volume") / 100.0f);
    SetActivModeButttonsCurentDifficulty();
    return ok;
}

void PlayerControl::SelectActivePlayer(bool need_close_panel) {
    if (activeIndex < 0 || activeIndex >= PlayerCount()) return;
    NotChangedPlayer = false;
    const std::string name = playersNames[activeIndex];
    if (!SafetyLoadProfile(name)) {
        // Damaged since the list was read: set aside like the others, and said.
        ShowMessage(TextReplaceController::GetTextWithParameter("ErrorSaveGameMessageSingle", name));
        // DeleteActivePlayer selects the next player through this method, so the two call each
        // other until a player loads or the list is empty. The list is one shorter each time,
        // which ends it.
        DeleteActivePlayer();
    }
    if (need_close_panel) ClosePanel();
    ReloadPlayerName();
}

void PlayerControl::ReloadPlayerName() {
    if (!playerNameOnButton) return;
    const CUserProfile* profile = ProfileManager::CurrentProfile();
    const bool hasPlayer = PlayerCount() > 0 && profile && !profile->IsUnsavable;
    playerNameOnButton->text =
        hasPlayer ? TextReplaceController::GetTextWithParameter("MainMenu_WelcomeTxt", profile->User_name)
                  : "";
    if (playerNamePlate) playerNamePlate->SetActive(hasPlayer);
}

// ---- Creating and deleting ------------------------------------------------

void PlayerControl::ActivateCreatePanelIfNeeded() {
    if (mesagePanel && mesagePanel->gameObject()->activeSelf()) {
        mesagePanel->IsIgnoreEsc = true;
        createAfterMessage_ = true;
        return;
    }
    // Opens the panel only when there are no players; otherwise this closes it.
    ActivateCreatePanel(PlayerCount() == 0);
    if (!inputField) return;
    inputField->SetText(TextReplaceController::GetTextByKey("DefaultPlayerName"));
    // The caret goes after the suggested name, so Backspace takes it away.
    if (inputField->isFocused()) {
        inputField->DeactivateInputField();
        inputField->ActivateInputField();
    }
}

void PlayerControl::ActivateCreatePanel(bool isActivate) {
    if (!createPanel) return;
    if (!isActivate) {
        createPanel->IsIgnoreEsc = false;
        createPanel->Close();
        return;
    }
    createPanel->Open();
    if (inputField) {
        inputField->SetText("");
        inputField->ActivateInputField();
    }
    // Without a player there is nothing to go back to: no cancel at all.
    SetInteractable(createPanelCanselButton.get(), PlayerCount() > 0);
    if (createPanelCanselButton) createPanelCanselButton->gameObject()->SetActive(PlayerCount() > 0);
    createPanel->IsIgnoreEsc = PlayerCount() == 0;
    OnTextChange();
}

// One rule for the OK button and for CreateNewPlayer, so they cannot disagree. defaultValue is
// refused because it stands for no player under kLastPlayer; a missing input field counts as empty
// text.
PlayerNameCheck PlayerControl::EntryCheck() const {
    const std::string text = inputField ? inputField->text() : std::string();
    if (text == defaultValue) return PlayerNameCheck::Refused;
    return PlayerNames::CheckNew(text, playersNames);
}

void PlayerControl::OnTextChange() {
    const PlayerNameCheck check = EntryCheck();
    SetInteractable(createPanelOkButton.get(), check == PlayerNameCheck::Ok);
    if (!createPanelHint) return;
    switch (check) {
        case PlayerNameCheck::Ok:
        case PlayerNameCheck::Empty:
            createPanelHint->text.clear();
            break;
        case PlayerNameCheck::Taken:
            createPanelHint->text = TextReplaceController::GetTextByKey("PlayerNameTaken");
            break;
        case PlayerNameCheck::Refused:
            createPanelHint->text = TextReplaceController::GetTextByKey("PlayerNameRefused");
            break;
        case PlayerNameCheck::TooLong:
            createPanelHint->text = TextReplaceController::GetTextByKey("PlayerNameTooLong");
            break;
    }
}

void PlayerControl::CreateNewPlayer() {
    // Any name the confirm button would refuse: empty, taken in any letter
    // case, or one the store cannot keep.
    if (!inputField || EntryCheck() != PlayerNameCheck::Ok) return;
    const std::string text = inputField->text();
    if (PlayerCount() < numberOfSlots()) {
        // Taken before the name is added, while the count is still the new player's index: with 2
        // players the new one gets slot 2.
        SetActiveIndex(PlayerCount());
        playersNames.push_back(text);
        FillPlayersName();
        if (!ProfileManager::createProfile(text)) {
            // Without a profile the name is taken back, and the second FillPlayersName removes its
            // key and hides its button. The create panel stays open.
            playersNames.pop_back();
            FillPlayersName();
            OnTextChange();
            return;
        }
        ProfileManager::SetString(kLastPlayer, text);
        SelectActivePlayer(false);
    }
    ActivateCreatePanel(false);
    ShowCreateButton();
    inputField->SetTextWithoutNotify("");
}

void PlayerControl::AskDeleteActivePlayer() {
    if (activeIndex < 0 || activeIndex >= PlayerCount() || !deletePanel) return;
    if (deleteQuestion)
        deleteQuestion->text =
            TextReplaceController::GetTextWithParameter("DeletePlayerQuestion", playersNames[activeIndex]);
    deletePanel->Open();
}

void PlayerControl::DeleteActivePlayer() {
    if (activeIndex < 0 || activeIndex >= PlayerCount()) return;
    NotChangedPlayer = false;
    // A copy, because the name is still needed after its entry is erased.
    const std::string name = playersNames[activeIndex];
    playersNames.erase(playersNames.begin() + activeIndex);
    // Deleting the last entry moves the selection up: of 3 players, removing index 2 selects 1.
    // Removing index 0 leaves 0, which is now the next player.
    if (activeIndex >= PlayerCount() && PlayerCount() > 0) SetActiveIndex(PlayerCount() - 1);
    FillPlayersName();
    ProfileManager::deleteProfile(name);
    if (PlayerCount() == 0) {
        ProfileManager::SetString(kLastPlayer, defaultValue);
        ReloadPlayerName();
        ActivateCreatePanelIfNeeded();
        return;
    }
    SelectActivePlayer(false);
    ShowCreateButton();
}

void PlayerControl::ButtonClick(int index) {
    if (!self || !self->IsCurrent() || PlayerCount() == 0) return;
    // A click only moves the highlight; the player is loaded by SelectActivePlayer. An index past
    // the list goes to the last player, so 3 with 2 players gives 1.
    SetActiveIndex(std::min(index, PlayerCount() - 1));
}

void PlayerControl::ClosePanel() {
    // Without a player there is nothing to go back to.
    if (PlayerCount() == 0 || !self) return;
    self->Close();
}

// ---- Difficulty -----------------------------------------------------------

void PlayerControl::SetActivModeButtons(int index) {
    // SetIsOn may call the toggles' handlers. While this flag is set, ReSetDifficultyByButtons and
    // ReSetDifficulty return at once, so showing a difficulty does not store it.
    flagNotReSetDifficulty = true;
    for (int k = 0; k < static_cast<int>(modeButtons.size()); ++k)
        if (modeButtons[k]) modeButtons[k]->SetIsOn(k == index);
    flagNotReSetDifficulty = false;
}

void PlayerControl::SetActivModeButttonsCurentDifficulty() {
    // The enum value is used as the toggle's index, so modeButtons must be in the order of
    // DIFFICULTY_NAMES.
    SetActivModeButtons(static_cast<int>(ProfileManager::CurrentProfileDifficulty()));
}

void PlayerControl::ReSetDifficultyByButtons() {
    if (flagNotReSetDifficulty) return;
    NotChangedPlayer = false;
    // The first toggle that is on wins; with none on, difficulty 0 is stored.
    int difficulty = 0;
    for (int k = 0; k < static_cast<int>(modeButtons.size()); ++k) {
        if (!modeButtons[k] || !modeButtons[k]->isOn()) continue;
        difficulty = k;
        break;
    }
    ProfileManager::SetCurrentProfileDifficulty(static_cast<DIFFICULTY_NAMES>(difficulty));
    ProfileManager::SaveProfile();
}

void PlayerControl::ReSetDifficulty(int difficulty) {
    if (flagNotReSetDifficulty || difficulty < 0 || difficulty > static_cast<int>(DIFFICULTY_NAMES::HARD))
        return;
    NotChangedPlayer = false;
    ProfileManager::SetCurrentProfileDifficulty(static_cast<DIFFICULTY_NAMES>(difficulty));
    ProfileManager::SaveProfile();
    // With a single player there is no one else to pick, so the choice of difficulty closes the
    // panel.
    if (PlayerCount() == 1) ClosePanel();
}

}  // namespace game
