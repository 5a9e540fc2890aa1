/*
 * Reports each WorkTimeUpgrade with no WorkerController beside it; the lookup is on the upgrade's
 * own object, so a station elsewhere in the file does not count.
 */
#include "game/validation/UpgradeChecks.h"

#include "game/objects/WorkerController.h"
#include "game/upgrades/UpgradeEffects.h"

namespace game::validation {

void CheckUpgradeTargets(const DataFile& file, Problems& problems) {
    for (const WorkTimeUpgrade* upgrade : file.All<WorkTimeUpgrade>())
        if (!upgrade->gameObject()->GetComponent<WorkerController>())
            file.Report(problems, upgrade->gameObject(), "WorkTimeUpgrade",
                        "changes the times of the worker station on its object, but there is none");
}

}  // namespace game::validation
