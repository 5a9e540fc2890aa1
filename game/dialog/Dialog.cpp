#include "game/dialog/Dialog.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/SceneQuery.h"
#include "engine/core/Time.h"
#include "game/dialog/LevelDialog.h"
#include "game/progress/ShopPanel.h"
#include "game/publisher/MvController.h"
#include "game/shell/GameController.h"
#include "game/sound/CSoundManager.h"
#include "game/text/TextReplaceController.h"

namespace game {

THC_REGISTER_COMPONENT(Dialog)

namespace {
// A line that only moves the next one back to the side of the line before.
constexpr const char* kPlaceholder = "-";
}  // namespace

std::string Dialog::SpeakerKey(const std::string& pictureName) {
    std::string key = pictureName.substr(0, pictureName.find('_'));
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    return key + "_name";
}

void Dialog::Awake() {
    Panel::Awake();
    // Taps and the skip button are the dialog's only ways out; Escape skips.
    IsIgnoreEsc = true;
    FindParts();
    // The shop comes first: while it is up, it gives way to this dialog
    // instead of the level, and the dialog waits hidden.
    std::vector<ShopPanel*> shops;
    if (const engine::Scene* scene = gameObject()->scene()) engine::ComponentsInScene(*scene, shops);
    for (ShopPanel* shop : shops)
        if (shop->Parent == Parent) {
            // Hidden, the dialog misses the translation of the scene's texts
            // as it finishes loading: its own come now.
            if (TextReplaceController::isInstance) TextReplaceController::SetPanelParametr(gameObject());
            shop->Parent = engine::Ref<Panel>(this);
            gameObject()->SetActive(false);
        }
}

void Dialog::FindParts() {
    auto side = [this](const char* name, engine::Ref<engine::GameObject>& panel,
                       engine::Ref<engine::Image>& pers, engine::Ref<engine::Text>& text,
                       engine::Ref<engine::Text>& speaker) {
        engine::GameObject* p = gameObject()->FindChild(name);
        if (!p) {
            engine::Log::Error(gameObject()->path() + " Dialog has no " + name);
            return;
        }
        panel = engine::Ref<engine::GameObject>(p);
        engine::GameObject* image = p->FindDescendant("pers");
        if (image) pers = engine::Ref<engine::Image>(image->GetComponent<engine::Image>());
        auto texts = p->GetComponentsInChildren<engine::Text>(true);
        if (!texts.empty()) text = engine::Ref<engine::Text>(texts[0]);
        if (texts.size() > 1) speaker = engine::Ref<engine::Text>(texts[1]);
        if (!pers || !speaker)
            engine::Log::Error(gameObject()->path() + "/" + name + " needs a \"pers\" image and two texts");
    };
    side("left_panel", LeftPanel, PersLeft, TextLeft, NameLeft);
    side("right_panel", RightPanel, PersRight, TextRight, NameRight);
}

void Dialog::Start() {
    const int level = GameController::CurrentLevelNumber;
    std::shared_ptr<LevelDialog> dialog = LevelDialog::LoadFor(level);
    if (!dialog) {
        EndDialog(false);
        return;
    }
    MainStart(dialog->DialogSprites, "Dialog_Start_" + std::to_string(level) + "_", true);
}

void Dialog::MainStart(std::vector<std::shared_ptr<engine::Sprite>> _persSprites, std::string _strings_key,
                       bool _isLeftActiv) {
    if (!audioSource) {
        auto* source = gameObject()->AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
        audioSource = engine::Ref<engine::AudioSource>(source);
    }
    std::erase(_persSprites, nullptr);
    persSprites = std::move(_persSprites);
    strings_key = std::move(_strings_key);
    isLeftActiv = _isLeftActiv;
    if (!TextReplaceController::isInstance || strings_key.empty() || persSprites.empty()) {
        EndDialog(false);
        return;
    }
    if (LeftPanel) LeftPanel->SetActive(false);
    if (RightPanel) RightPanel->SetActive(false);
    ended_ = false;
    gameObject()->SetActive(true);
    current_string = 0;
    if (persSprites.size() < 2) isLeftActiv = true;
    ShowPers(false, persSprites[isLeftActiv ? 0 : 1]);
    if (PersRight) PersRight->gameObject()->SetActive(persSprites.size() >= 2);
    if (persSprites.size() >= 2) ShowPers(true, persSprites[isLeftActiv ? 1 : 0]);
    ShowNextString();
}

void Dialog::ShowPers(bool right, const std::shared_ptr<engine::Sprite>& pers) {
    engine::Ref<engine::Image>& image = right ? PersRight : PersLeft;
    engine::Ref<engine::Text>& name = right ? NameRight : NameLeft;
    if (image) image->sprite = pers;
    if (name && pers) name->text = TextReplaceController::GetTextByKey(SpeakerKey(pers->name()));
}

void Dialog::ShowNextString() {
    std::string text;
    do {
        if (WriteClip && audioSource) CSoundManager::StartSound(this, audioSource.get(), WriteClip, 0);
        isLeftActiv = !isLeftActiv;
        ++current_string;
        const std::string key = strings_key + std::to_string(current_string);
        text = TextReplaceController::GetTextByKey(key);
        if (text == key) {
            EndDialog(false);
            return;
        }
        const bool right = isLeftActiv;
        if (engine::Ref<engine::Text>& line = right ? TextRight : TextLeft) line->text = text;
        if (static_cast<int>(persSprites.size()) >= current_string)
            ShowPers(right, persSprites[static_cast<size_t>(current_string - 1)]);
        if (RightPanel) RightPanel->SetActive(right);
        if (LeftPanel) LeftPanel->SetActive(!right);
    } while (text == kPlaceholder);
    shown_ = true;
    showing_ = true;
    shownFrame_ = engine::Time::frameCount();
    // The game stands still while a line is up; the time scale it had comes
    // back when the dialog ends.
    if (!paused_) {
        paused_ = true;
        timeScaleBefore_ = engine::Time::timeScale();
    }
    engine::Time::SetTimeScale(0);
}

void Dialog::Next() {
    // One line per tap, and at most one per frame: taps that come together
    // (a double tap, a replayed tap beside the scripted reader's) do not
    // skip a line unread.
    if (showing_ && IsCurrent() && shownFrame_ != engine::Time::frameCount()) ShowNextString();
}

void Dialog::HidePanel() {
    if (!ended_) EndDialog(true);
}

void Dialog::EndDialog(bool isSkiped) {
    if (ended_) return;
    ended_ = true;
    showing_ = false;
    StopAllRoutines();
    if (paused_) {
        paused_ = false;
        engine::Time::SetTimeScale(timeScaleBefore_);
    }
    // A dialog with no panel under it (outside a level) just hides.
    if (Parent)
        Close();
    else
        gameObject()->SetActive(false);
    if (shown_)
        mvsdkInterface::MvController::EventHandler->OnLevelStoryFinished(GameController::CurrentLevelNumber,
                                                                         isSkiped);
}

void Dialog::Update() {
    // The press that closed the shop in front of the dialog is not a skip.
    if (showing_ && IsCurrent() && shownFrame_ != engine::Time::frameCount() &&
        engine::Input::GetKeyDown(engine::Key::Escape))
        HidePanel();
}

}  // namespace game
