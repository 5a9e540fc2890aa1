#pragma once
// A level's opening story dialog: two portraits, one on each side, and lines
// that alternate between the sides, one per tap; the game stands still while
// a line is up. The lines are the texts "Dialog_Start_<level>_1", "_2", ...
// up to the first missing key; a line that reads "-" is not shown. The
// portraits come from the level's LevelDialog, one per line; a speaker's
// name is the text of the portrait's picture name cut before its first "_"
// and lower-cased, followed by "_name" (Hero_Smile: "hero_name").
//
// The screens in front of a level come in a fixed order: the shop, then this
// dialog, then the level. The dialog puts itself between the two when the
// level loads: the shop gives way to the dialog and the dialog to the level's
// interface panel (its Parent), so the level starts only once the story has
// been told or skipped.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/widgets/Panel.h"

namespace game {

class Dialog : public Panel {
    THC_COMPONENT(Dialog, Panel)
  public:
    engine::Ref<engine::GameObject> LeftPanel, RightPanel;
    engine::Ref<engine::Image> PersLeft, PersRight;
    engine::Ref<engine::Text> TextLeft, TextRight;
    engine::Ref<engine::Text> NameLeft, NameRight;
    // Toggled before each line; true puts the line on the right.
    bool isLeftActiv = true;
    std::vector<std::shared_ptr<engine::Sprite>> persSprites;
    std::string strings_key;
    int current_string = 0;
    engine::Ref<engine::AudioSource> audioSource;
    // Played for each line when set.
    std::shared_ptr<engine::AudioClip> WriteClip;

    // Starts a dialog with these portraits and this key prefix; ends at once
    // (nothing shown, nothing reported) without texts, prefix or portraits.
    void MainStart(std::vector<std::shared_ptr<engine::Sprite>> _persSprites, std::string _strings_key,
                   bool _isLeftActiv);
    // A tap on the dialog: the next line, or the end after the last one.
    void Next();
    // The skip button.
    void HidePanel();
    // Closes the dialog, gives the game back the time it had before the
    // dialog paused it, and tells the publisher layer of a story that was
    // shown (skipped or told to its end).
    void EndDialog(bool isSkiped);

    // A line is up and the dialog waits for a tap.
    bool IsShowing() const { return showing_; }
    static std::string SpeakerKey(const std::string& pictureName);

    static void Reflect(engine::TypeBuilder<Dialog>& t) {
        t.Field("WriteClip", &Dialog::WriteClip)
            .Method("Next", &Dialog::Next)
            .Method("HidePanel", &Dialog::HidePanel);
    }

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void FindParts();
    void ShowNextString();
    // Puts a portrait and its speaker's name on one side.
    void ShowPers(bool right, const std::shared_ptr<engine::Sprite>& pers);

    bool showing_ = false;
    bool ended_ = false;
    // Whether a line was ever shown: only a story that was seen is reported.
    bool shown_ = false;
    // The time scale the dialog found when it paused the game.
    bool paused_ = false;
    float timeScaleBefore_ = 1;
    int64_t shownFrame_ = -1;
};

}  // namespace game
