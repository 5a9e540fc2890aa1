#pragma once
// The loading scene: starts the background load of the scene asked for and
// fills its bar at the pace the load reports; the target comes in when the
// bar is full. A level target shows the bar's marker at the end. A tip on
// playing, in the player's language, stays up meanwhile.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class CLoadingScene : public engine::Component {
    THC_COMPONENT(CLoadingScene, engine::Component)
  public:
    // A filled image; its first child is the level marker.
    engine::Ref<engine::Image> progress;
    // The last fill speed, per second.
    float amountSpeed = 1;
    // The text that shows one of the tips (text keys), picked at random.
    engine::Ref<engine::Text> tipText;
    std::vector<std::string> tips;

    static void Reflect(engine::TypeBuilder<CLoadingScene>& t) {
        t.Field("progress", &CLoadingScene::progress)
            .Field("amountSpeed", &CLoadingScene::amountSpeed)
            .Field("tipText", &CLoadingScene::tipText)
            .Field("tips", &CLoadingScene::tips);
    }

  protected:
    void Start() override;

  private:
    engine::Routine Fill();
    void ShowTip();
    engine::GameObject* Marker() const;
};

}  // namespace game
