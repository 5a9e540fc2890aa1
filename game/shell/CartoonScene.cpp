/*
 * Plays a row of child pictures with one text each, then passes control on. Start settles the
 * target scene and the texts and shows frame 0. Update counts time or takes a mouse release and
 * calls NextFrame, which ends in Leave after the last text. Leave wakes the chained cartoon or
 * calls MoveOn, which marks the scene as seen, saves and asks for the scene change; SkipCartoon
 * goes to MoveOn directly. isNextSceneActive stops Update once a cartoon has left, and movedOn_
 * marks the one that called MoveOn.
 */
#include "game/shell/CartoonScene.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/progress/ProfileManager.h"
#include "game/publisher/MvController.h"
#include "game/shell/SceneManager.h"
#include "game/text/TextReplaceController.h"

namespace game {

THC_REGISTER_COMPONENT(CartoonScene)

void CartoonScene::Start() {
    NextScene = ThenScene.empty() ? ProfileManager::GetString("AfterCartooneScene", "") : ThenScene;
    if (NextScene.empty()) {
        // Started on its own (not from the map or a level): the map is the
        // one sure place to go on to.
        engine::Log::Warning(gameObject()->name() +
                             " CartoonScene has no AfterCartooneScene, goes on to MapScene");
        NextScene = "MapScene";
    }
    for (std::string& text : Texts) text = TextReplaceController::GetText(text);
    outText = nullptr;
    if (engine::GameObject* parent = gameObject()->parent())
        if (engine::GameObject* field = parent->FindChild("Text"))
            outText = field->GetComponent<engine::Text>();

    const int count = static_cast<int>(Texts.size());
    if (gameObject()->childCount() < count)
        engine::Log::Warning(gameObject()->name() + " CartoonScene has " +
                             std::to_string(gameObject()->childCount()) + " pictures for " +
                             std::to_string(count) + " texts; the last picture stays up");
    scenes.clear();
    // The smaller count keeps GetChild within the children. With 5 children and 3 texts, children
    // 3 and 4 are left in whatever state they have.
    for (int i = 0; i < std::min(count, gameObject()->childCount()); ++i)
        scenes.emplace_back(gameObject()->GetChild(i));
    for (auto& frame : scenes) frame->SetActive(false);
    current_string = 0;
    taimer = 0;
    started_ = true;
    // Without texts nothing is shown, and the first NextFrame leaves because 1 >= 0.
    if (count > 0) ShowFrame(0);
}

void CartoonScene::ShowFrame(int i) {
    // A text without a picture of its own keeps the last picture up.
    const int frame = std::min(i, static_cast<int>(scenes.size()) - 1);
    // With 3 texts and 2 pictures, text 2 gives frame min(2, 1) = 1. Without pictures frame is -1
    // and the loop does not run.
    for (int k = 0; k < static_cast<int>(scenes.size()); ++k)
        if (scenes[static_cast<size_t>(k)]) scenes[static_cast<size_t>(k)]->SetActive(k == frame);
    if (outText) outText->text = Texts[static_cast<size_t>(i)];
    taimer = 0;
}

void CartoonScene::Update() {
    if (!started_ || isNextSceneActive) return;
    taimer += engine::Time::deltaTime();
    if (taimer >= SingleStringTime || engine::Input::GetMouseButtonUp(0)) NextFrame();
}

void CartoonScene::NextFrame() {
    ++current_string;
    if (current_string >= static_cast<int>(Texts.size())) {
        Leave();
        return;
    }
    ShowFrame(current_string);
}

void CartoonScene::Leave() {
    if (outText) outText->text.clear();
    if (!gameObject()->activeInHierarchy() || isNextSceneActive) return;
    isNextSceneActive = true;
    // movedOn_ stays false on a hand-over, so the last cartoon of the chain is the one whose
    // NextScene counts.
    if (NextCartoon) {
        NextCartoon->gameObject()->SetActive(true);
        gameObject()->SetActive(false);
        return;
    }
    MoveOn(false);
}

void CartoonScene::SkipCartoon() {
    // The skip ends the whole chain once: no cartoon of it leaves again, even
    // when the skip comes with the click that ends the last picture.
    std::vector<CartoonScene*> chain;
    // The find ends the walk when the links lead back: A to B to A collects A and B once.
    for (CartoonScene* c = this; c && std::find(chain.begin(), chain.end(), c) == chain.end();
         c = c->NextCartoon)
        chain.push_back(c);
    // Tests movedOn_ and not isNextSceneActive, so a skip called on a cartoon that has already
    // handed over still ends the chain.
    if (std::any_of(chain.begin(), chain.end(), [](CartoonScene* c) { return c->movedOn_; })) return;
    for (CartoonScene* c : chain) c->isNextSceneActive = true;
    MoveOn(true);
}

bool CartoonScene::IsSeen(const std::string& sceneName) {
    return ProfileManager::GetProperty(SeenKey(sceneName)) > 0;
}

void CartoonScene::MoveOn(bool isSkipped) {
    movedOn_ = true;
    // The key comes from the active scene's name, so it is read before the move is requested.
    ProfileManager::SetProperty(SeenKey(engine::SceneManager::ActiveSceneName()), 1);
    ProfileManager::SaveProfile();
    if (SceneManager::Instance)
        SceneManager::Instance->MoveToScene(NextScene, false);
    else
        engine::Log::Error(gameObject()->name() + " CartoonScene without a scene changer");
    mvsdkInterface::MvController::EventHandler->OnStoryFinished(Level, isSkipped, isBeforeLevel);
}

}  // namespace game
