#pragma once
// A cartoon between chapters: a row of pictures (the object's children), each
// with a line of text, shown for SingleStringTime seconds or until the player
// clicks. After the last one the cartoon hands over to the next cartoon of the
// scene, or the game moves on to the stored "AfterCartooneScene" ("MapScene"
// when none is stored), or to its ThenScene when it names one. The skip button
// leaves at once. A cartoon scene seen to
// its end or skipped is remembered in the player's profile, so that a story
// shown before a level comes only the first time (the map can replay it).
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Text.h"

namespace game {

class CartoonScene : public engine::Component {
    THC_COMPONENT(CartoonScene, engine::Component)
  public:
    std::string NextScene;
    // The scene this cartoon always goes on to, seen to its end or skipped, in
    // place of the stored one: the ending goes on to the credits, the first
    // story after level 50 to the second. Empty for the stored scene.
    std::string ThenScene;
    // Seconds every picture stays up without a click.
    float SingleStringTime = 10;
    // One text key per picture; the texts themselves once the cartoon starts.
    std::vector<std::string> Texts;
    // A cartoon of the same scene shown after this one, or none.
    engine::Ref<CartoonScene> NextCartoon;
    // The level the story belongs to, and whether it comes before it.
    int Level = 0;
    bool isBeforeLevel = false;

    std::vector<engine::Ref<engine::GameObject>> scenes;
    engine::Ref<engine::Text> outText;
    int current_string = 0;
    float taimer = 0;
    bool isNextSceneActive = false;

    // The skip button: leaves the whole cartoon, chained ones included.
    void SkipCartoon();

    // The profile property that is 1 once the cartoon scene has been seen.
    static std::string SeenKey(const std::string& sceneName) { return sceneName + "_isShow"; }
    static bool IsSeen(const std::string& sceneName);

    static void Reflect(engine::TypeBuilder<CartoonScene>& t) {
        t.Field("SingleStringTime", &CartoonScene::SingleStringTime)
            .Field("Texts", &CartoonScene::Texts)
            .Field("NextCartoon", &CartoonScene::NextCartoon)
            .Field("Level", &CartoonScene::Level)
            .Field("isBeforeLevel", &CartoonScene::isBeforeLevel)
            .Field("ThenScene", &CartoonScene::ThenScene)
            .Method("SkipCartoon", &CartoonScene::SkipCartoon);
    }

  protected:
    void Start() override;
    void Update() override;

  private:
    void ShowFrame(int i);
    void NextFrame();
    void Leave();
    void MoveOn(bool isSkipped);
    bool started_ = false;
    // This cartoon has sent the game on to NextScene.
    bool movedOn_ = false;
};

}  // namespace game
