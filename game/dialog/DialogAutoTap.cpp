#include "game/dialog/DialogAutoTap.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneQuery.h"
#include "engine/ui/Button.h"
#include "game/dialog/Dialog.h"

namespace game {

THC_REGISTER_COMPONENT(DialogAutoTap)

namespace {
// Frames a line stays up before the tap: about the third of a second a quick
// reader takes, counted in frames because the game's time stands still.
constexpr int kFramesPerLine = 20;
}  // namespace

void DialogAutoTap::Install() {
    engine::SceneManager::sceneLoaded().Add([](const std::string&) {
        for (Dialog* dialog : engine::ComponentsInScenes<Dialog>(true))
            if (!dialog->GetComponent<DialogAutoTap>()) dialog->gameObject()->AddComponent<DialogAutoTap>();
    });
}

void DialogAutoTap::OnEnable() {
    StartRoutine(TapThrough());
}

engine::Routine DialogAutoTap::TapThrough() {
    auto* dialog = GetComponent<Dialog>();
    engine::GameObject* area = gameObject()->FindChild("TapArea");
    auto* tap = area ? area->GetComponent<engine::Button>() : nullptr;
    if (!dialog || !tap) co_return;
    for (;;) {
        for (int i = 0; i < kFramesPerLine; ++i) co_await engine::NextFrame();
        // The tap area's own click, not an injected one: a recording of the
        // run then holds no tap of the reader's, and its replay, read by the
        // same reader, taps exactly as the recorded run did.
        if (dialog->IsShowing() && tap->IsInteractable()) tap->onClick.Invoke();
    }
}

}  // namespace game
