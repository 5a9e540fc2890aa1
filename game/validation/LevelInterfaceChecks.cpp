/*
 * Looks up by path the interface parts that each level controller needs and reports the missing
 * ones on the controller. CheckLevelInterface wants an InterfacePanel somewhere below the
 * controller, then passes both side panels to CheckHolder, which tests the two bars and the clock
 * hand.
 */
#include "game/validation/LevelInterfaceChecks.h"

#include "engine/ui/Image.h"
#include "game/level/LevelController.h"

namespace game::validation {
namespace {

void CheckHolder(const DataFile& file, Problems& problems, const LevelController& controller,
                 const engine::GameObject* holder, const char* field) {
    // A side panel that is not set is allowed and has nothing to test.
    if (!holder) return;
    for (const char* path : {"HeartBar/Bar", "TopPanel/TimeBG/TimeBar"}) {
        const engine::GameObject* o = holder->Find(path);
        // A missing object and one without an image give the same message.
        if (!o || !o->GetComponentInChildren<engine::Image>(true))
            file.Report(problems, controller.gameObject(), std::string("LevelController.") + field,
                        "the side panel " + DataFile::PathOf(holder) + " has no image at " + path);
    }
    // The hand only has to exist; unlike for the bars, no image is asked for.
    if (!holder->Find("TopPanel/TimeBG/Arrow"))
        file.Report(
            problems, controller.gameObject(), std::string("LevelController.") + field,
            "the side panel " + DataFile::PathOf(holder) + " has no clock hand TopPanel/TimeBG/Arrow");
}

}  // namespace

void CheckLevelInterface(const DataFile& file, Problems& problems) {
    for (const LevelController* controller : file.All<LevelController>()) {
        if (!controller->gameObject()->FindDescendant("InterfacePanel"))
            file.Report(
                problems, controller->gameObject(), "InterfacePanel",
                "the level starts when its InterfacePanel shows, but the controller has none below it");
        CheckHolder(file, problems, *controller, controller->ComponentHolder.get(), "ComponentHolder");
        CheckHolder(file, problems, *controller, controller->SecondComponentHolder.get(),
                    "SecondComponentHolder");
    }
}

}  // namespace game::validation
