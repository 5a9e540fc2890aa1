/*
 * Asks each card table and each card game clock for its own setup fault and reports the answer, so
 * the rules themselves stay with Desk and TimeBar.
 */
#include "game/validation/CardTableChecks.h"

#include "game/minigame/Desk.h"
#include "game/minigame/TimeBar.h"

namespace game::validation {

void CheckCardTables(const DataFile& file, Problems& problems) {
    for (const MiniGame::Desk* desk : file.All<MiniGame::Desk>())
        if (auto fault = desk->SetupFault())
            file.Report(problems, desk->gameObject(), "Desk." + fault->field, fault->message);
    for (const MiniGame::TimeBar* bar : file.All<MiniGame::TimeBar>())
        if (auto fault = bar->SetupFault())
            file.Report(problems, bar->gameObject(), "TimeBar.StarLevels", *fault);
}

}  // namespace game::validation
