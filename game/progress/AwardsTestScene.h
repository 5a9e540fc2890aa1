#pragma once
// The award test scene's driver: plays on a stand-in player that is never
// saved, gives it some award progress before the list screen starts, and
// announces one award so that the sliding panel can be watched.
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace game {

class AwardsTestScene : public engine::Component {
    THC_COMPONENT(AwardsTestScene, engine::Component)
  public:
    // Counter key -> stored progress of the stand-in player.
    std::map<std::string, int32_t> Progress;
    // The counter of the award whose panel is shown; empty for none.
    std::string ShowPanelOf;

    static void Reflect(engine::TypeBuilder<AwardsTestScene>& t) {
        t.Field("Progress", &AwardsTestScene::Progress).Field("ShowPanelOf", &AwardsTestScene::ShowPanelOf);
    }

  protected:
    void Awake() override;
    void Start() override;
};

}  // namespace game
