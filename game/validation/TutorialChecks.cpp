/*
 * Follows the NextHint links from the first hint under each tutorial controller, and reports a
 * controller with no hint and a chain that runs in a circle.
 */
#include "game/validation/TutorialChecks.h"

#include "game/tutorial/CTutorialControl.h"

namespace game::validation {

void CheckTutorialChains(const DataFile& file, Problems& problems) {
    for (CTutorialControl* control : file.All<CTutorialControl>()) {
        CTutorialHint* first = control->gameObject()->GetComponentInChildren<CTutorialHint>(true);
        if (!first) {
            file.Report(problems, control->gameObject(), "FirstHint",
                        "the tutorial controller has no hint under it");
            // With no first hint there is no chain to follow, so the loop test is skipped for this
            // controller.
            continue;
        }
        if (const CTutorialHint* hint = CTutorialHint::LoopBack(first))
            file.Report(problems, hint->gameObject(), "NextHint",
                        "leads back to " + DataFile::PathOf(hint->NextHint->gameObject()) +
                            ": the chain of hints never ends");
    }
}

}  // namespace game::validation
