#pragma once
// A menu button that opens a scene through the scene changer, by way of the
// loading scene: the scene named in SceneName, or, when that is empty, the
// scene named like the button's object (the map's "level_7" button opens
// the scene "level_7").
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

namespace game {

class SceneButton : public engine::Component {
    THC_COMPONENT(SceneButton, engine::Component)
  public:
    std::string SceneName;

    // The scene this button opens.
    std::string TargetScene() const;
    // Moves there; nothing without a scene changer.
    void Open();

    static void Reflect(engine::TypeBuilder<SceneButton>& t) {
        t.Field("SceneName", &SceneButton::SceneName);
    }

  protected:
    void Awake() override;
};

}  // namespace game
