#pragma once
// The awards of the collector's edition. While a scene runs, the game reports
// progress under counter keys ("guests", "photo", an object's kind, a good's
// name, ...) into a per-scene table; at the end of a level the table is added
// to the stored counters, every award whose goal was just reached is
// announced (to the publisher layer, and on the scene's sliding award panel)
// and the counters are written to the profile. The map reports its own
// counters (stars per setting, golden hearts, upgrades) as whole values and
// writes them the same way.
//
// In any other edition the controller holds no awards and ignores every report.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "game/progress/Award.h"

namespace game {

class AwardController : public engine::Component {
    THC_COMPONENT(AwardController, engine::Component)
  public:
    static inline engine::Ref<AwardController> Instance;
    // The award list; absent outside the collector's edition.
    static inline std::optional<std::vector<Award>> Achievments;

    // Counter key -> count reported in the current scene (every award's key is
    // present; other keys are not counted).
    std::map<std::string, int32_t> LevelAwards;
    // The current scene's sliding award panel (an interface object).
    engine::Ref<engine::GameObject> achievmentPanel;
    // One whole appearance of the panel: a third sliding in, a third shown,
    // a third sliding out. Real seconds.
    float showTime = 3.0f;
    // Real time at which the latest panel starts.
    double lastStartTime = 0;

    // Reports from the game; each does nothing without a controller or for a
    // key no award uses.
    static void AddProgress(const std::string& _name, int32_t _count);
    // A resource on the tray counts under the second part of its picture's
    // name split at "_" ("12_cheese_toast" counts "cheese"); a name without
    // "_" counts nothing.
    static void AddProgress(const std::shared_ptr<engine::Sprite>& res);
    // End of a level: the scene's counts join the stored counters, then as SetResults.
    static void AddResults();
    // Announces the awards whose goal the table's counts reach for the first
    // time, then writes every count that is not 0 to the profile and saves it.
    static void SetResults();
    static const std::vector<Award>& GetAllAchievments();
    // Schedules the sliding panel for the award, after any panel already waiting.
    void ShowPanel(const Award& achiev);

    // The counter a picture's name reports; empty when it reports nothing.
    static std::string ProgressKeyOf(const std::string& pictureName);

    static void Reflect(engine::TypeBuilder<AwardController>& t) {
        t.Field("showTime", &AwardController::showTime);
    }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    static std::vector<Award> LoadAwards();
    void ResetLevelAwards();
    void OnLevelFinishedLoading();
    void AddAllAchievments();
    void CheckAllAchievments();
    void SetAllAchievments();
    engine::Routine FindPanel();
    engine::Routine PanelRoutine(Award achiev, double wait);
    engine::Routine Slide(engine::Ref<engine::GameObject> panel, Award achiev);

    engine::Event<const std::string&>::Id sceneLoadedId_ = 0;
    engine::RoutineHandle finding_, sliding_;
    // Where the panel rests, out of sight, as the scene placed it.
    engine::Vec2 panelRest_{};
};

}  // namespace game
