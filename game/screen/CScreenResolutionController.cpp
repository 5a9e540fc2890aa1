#include "game/screen/CScreenResolutionController.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/App.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/progress/ProfileManager.h"
#include "game/shell/GameController.h"
#include "game/text/TextReplaceController.h"

namespace game {

THC_REGISTER_COMPONENT(CScreenResolutionController)

namespace {

using engine::Resolution;
using engine::Screen;

// A monitor's mode that has not answered yet is no wider than this.
constexpr int kProbeWidth = 320, kProbeHeight = 240;
constexpr int kProbeTries = 128;
// Frames the platform has to report a mode change before the watch believes it.
constexpr int kSettleFrames = 30;

std::string SizeText(Resolution r) {
    return std::to_string(r.width) + "X" + std::to_string(r.height);
}

bool NarrowerThanFourByThree(Resolution r) {
    return static_cast<long long>(r.width) * 3 < static_cast<long long>(r.height) * 4;
}

// The listed mode nearest to `want` that is at most the monitor's size and
// not narrower than 4 : 3; the monitor's own mode when none is.
Resolution NearestMode(Resolution want, Resolution monitor, const std::vector<Resolution>& modes) {
    const Resolution* best = nullptr;
    long best_distance = 0;
    for (const Resolution& m : modes) {
        if (m.width > monitor.width || m.height > monitor.height || NarrowerThanFourByThree(m)) continue;
        const long distance = std::labs(long{m.width} - want.width) + std::labs(long{m.height} - want.height);
        if (!best || distance < best_distance) {
            best = &m;
            best_distance = distance;
        }
    }
    return best ? Resolution{best->width, best->height, best->refreshRate} : monitor;
}

}  // namespace

ScreenPlan CScreenResolutionController::PlanFor(Resolution monitor, const std::vector<Resolution>& modes) {
    ScreenPlan plan;
    plan.fullScreen = monitor;
    if (monitor.width < 100 || monitor.height < 100) {
        plan.tooSmall = true;
        return plan;
    }
    if (NarrowerThanFourByThree(monitor)) {
        plan.narrow = true;
        plan.fullScreen =
            NearestMode({monitor.width, monitor.width * 3 / 4, monitor.refreshRate}, monitor, modes);
    }
    const int u = std::min(monitor.height / 12, monitor.width / 18);
    plan.window = {16 * u, 9 * u, monitor.refreshRate};
    plan.windowRefused = plan.window.height < kMinWindowHeight;
    return plan;
}

void CScreenResolutionController::Awake() {
    if (Instance && Instance.get() != this) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    Instance = this;
    engine::SceneManager::DontDestroyOnLoad(gameObject());
    if (!WarningPanelTemplate)
        WarningPanelTemplate = engine::Assets::Load<engine::Prefab>("prefabs/screen/WindowWarningPanel");
}

void CScreenResolutionController::Start() {
    if (Instance.get() != this || Choice == WindowChoice::None) return;
    StartRoutine(CheckWindowHeght(ProfileManager::GetString(fullScreenKey, "1") == "1"));
}

engine::Routine CScreenResolutionController::CheckWindowHeght(bool FS) {
    // The monitor's mode may come a few frames after the window opens; until
    // then it reads as nothing, or as no bigger than the probe size. A
    // monitor that never reports counts as the probe size.
    fullScreenResolution = {kProbeWidth, kProbeHeight};
    Resolution monitor{0, 0};
    auto probe = [&monitor] {
        const Resolution current = Screen::currentResolution();
        if (current.width > 0 && current.height > 0) monitor = current;
    };
    for (int i = 0; i < kProbeTries && monitor.width <= kProbeWidth; ++i) {
        co_await engine::EndOfFrame();
        probe();
        if (monitor.width > kProbeWidth) break;
        co_await engine::NextFrame();
        probe();
    }
    if (monitor.width == 0) monitor = fullScreenResolution;
    const ScreenPlan plan = PlanFor(monitor, Screen::resolutions());
    if (plan.tooSmall) {
        engine::Log::Error("Lowest resolution:" + SizeText(monitor));
        engine::App::Quit();
        co_return;
    }
    if (plan.narrow) engine::Log::Warning("Bad monitor (< 4/3):" + SizeText(monitor));
    fullScreenResolution = plan.fullScreen;
    lowResolution = plan.window;
    if (plan.windowRefused) {
        engine::Log::Warning("Small monitor for windowed:" + SizeText(lowResolution));
        isFailWindowed = true;
    }
    if (Choice == WindowChoice::Game) {
        if (FS)
            SetFullScreen();
        else
            SetWindowMode();
    } else {
        // The command line chose; the watch starts from what it chose.
        IsCurentFullScreen = Screen::fullScreen();
    }
    isIntance = true;
}

void CScreenResolutionController::Asked(bool full, Resolution size) {
    IsCurentFullScreen = full;
    settleFrames_ = kSettleFrames;
    // The next level picks its side panel for the new shape.
    GameController::isSquareScreen = GameController::IsSquareScreenSize(size.width, size.height);
}

void CScreenResolutionController::SetFullScreen() {
    Screen::SetResolution(fullScreenResolution.width, fullScreenResolution.height, true);
    Asked(true, fullScreenResolution);
}

void CScreenResolutionController::SetWindowMode() {
    if (isFailWindowed) {
        ShowWarningPanel();
        SetFullScreen();
        // What the game shows is what it keeps: the settings toggle and the
        // next start read full screen.
        if (ProfileManager::GetString(fullScreenKey, "1") != "1")
            ProfileManager::SetString(fullScreenKey, "1");
        return;
    }
    Screen::SetResolution(lowResolution.width, lowResolution.height, false);
    Asked(false, lowResolution);
}

void CScreenResolutionController::ShowWarningPanel() {
    if (WarningPanel) {
        WarningPanel->SetActive(true);
        return;
    }
    if (!WarningPanelTemplate) {
        engine::Log::Warning("CScreenResolutionController has no warning panel");
        return;
    }
    WarningPanel = engine::GameObject::Instantiate(WarningPanelTemplate->root());
    engine::SceneManager::DontDestroyOnLoad(WarningPanel.get());
    if (auto* canvas = WarningPanel->GetComponent<engine::Canvas>())
        canvas->worldCamera = engine::Camera::main();
    TextReplaceController::SetPanelParametr(WarningPanel.get());
    WarningPanel->SetActive(true);
}

void CScreenResolutionController::ChooseFullScreen(bool full) {
    const std::string value = full ? "1" : "0";
    if (ProfileManager::GetString(fullScreenKey, "") != value)
        ProfileManager::SetString(fullScreenKey, value);
    // Without a window of its own to change (a headless run, or before the
    // check), the choice waits for the next start.
    if (!isIntance) return;
    if (full)
        SetFullScreen();
    else
        SetWindowMode();
}

void CScreenResolutionController::Update() {
    if (!isIntance) return;
    using engine::Input;
    using engine::Key;
    const bool alt = Input::GetKey(Key::LeftAlt) || Input::GetKey(Key::RightAlt);
    if (Input::GetKeyDown(Key::F11) || (alt && Input::GetKeyDown(Key::Return)))
        ChooseFullScreen(!IsCurentFullScreen);
}

void CScreenResolutionController::LateUpdate() {
    if (!isIntance) return;
    const bool now = Screen::fullScreen();
    if (settleFrames_ > 0) {
        // A platform may report the new mode a few frames late: until it
        // does, or the wait runs out, the old mode is not a change.
        if (now == IsCurentFullScreen)
            settleFrames_ = 0;
        else
            --settleFrames_;
        return;
    }
    // The window manager changed the mode: the player's choice as well.
    if (now != IsCurentFullScreen) ChooseFullScreen(now);
}

void CScreenResolutionController::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

}  // namespace game
