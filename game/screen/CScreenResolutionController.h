#pragma once
// The window of desktop builds. Full screen uses the monitor's own size; the
// window is 16 : 9, as large as fits a monitor cut into 18 columns and 12
// rows of one unit, and is refused on monitors where it would be lower than
// 500 pixels (the game stays full screen and says why). The player's choice
// (F11, Alt+Enter, the settings panel's toggle, or the window manager) is
// kept in the common string "FullScreen" ("1" full screen, "0" window,
// absent counts as full screen) and applied at the next start.
//
// A size or full screen asked for on the command line is kept at start-up,
// and a headless run is left alone altogether (see WindowChoice).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/SceneLoader.h"
#include "engine/render/Screen.h"

namespace game {

// The sizes the game uses on a monitor.
struct ScreenPlan {
    engine::Resolution fullScreen, window;
    bool tooSmall = false;       // below 100 pixels either way: the game cannot run
    bool narrow = false;         // narrower than 4 : 3
    bool windowRefused = false;  // the 16 : 9 window would be lower than 500 pixels
};

class CScreenResolutionController : public engine::Component {
    THC_COMPONENT(CScreenResolutionController, engine::Component)
  public:
    // Who decides the window's mode and size at start-up.
    enum class WindowChoice {
        None,         // nobody: a headless run, a test without a display
        CommandLine,  // --size or --fullscreen: kept at start; the player may still toggle
        Game,         // the stored choice and the monitor's sizes
    };
    static inline WindowChoice Choice = WindowChoice::None;
    static inline engine::Ref<CScreenResolutionController> Instance;
    static constexpr int kMinWindowHeight = 500;
    static inline const std::string fullScreenKey = "FullScreen";

    std::shared_ptr<engine::Prefab> WarningPanelTemplate;
    engine::Ref<engine::GameObject> WarningPanel;
    // The mode the controller last saw or asked for.
    bool IsCurentFullScreen = false;
    engine::Resolution fullScreenResolution{320, 240}, lowResolution;
    // The start-up check has finished; the mode watch and the keys wait for it.
    bool isIntance = false;

    bool IsFailWindowed() const { return isFailWindowed; }
    // The sizes for a monitor whose current mode is `monitor`; `modes` are
    // the modes it lists (full screen on a monitor narrower than 4 : 3 takes
    // the listed mode nearest to 4 : 3 at its width).
    static ScreenPlan PlanFor(engine::Resolution monitor, const std::vector<engine::Resolution>& modes);

    void SetFullScreen();
    // The window, or full screen with the warning panel when it is refused.
    void SetWindowMode();
    void ShowWarningPanel();
    // The start-up check: the monitor's size, the two sizes, the stored mode.
    engine::Routine CheckWindowHeght(bool FS);
    // The player's choice: stored, and applied once the start-up check is done.
    void ChooseFullScreen(bool full);

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    void Asked(bool full, engine::Resolution size);
    bool isFailWindowed = false;
    // Frames left for the platform to report the mode last asked for.
    int settleFrames_ = 0;
};

}  // namespace game
