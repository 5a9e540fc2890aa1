/*
 * Runs a table of checks over one data file at a time and gathers the findings in the caller's
 * Problems list. ValidateFile loads a file, asks whether it is a level and passes it to the checks
 * that fit. CheckSharedData covers data that belongs to no single file, and ShippedDataFiles
 * supplies paths that a caller can hand to ValidateFile one by one.
 */
#include "game/validation/Validator.h"

#include <algorithm>

#include "engine/core/App.h"
#include "game/validation/AssetChecks.h"
#include "game/validation/CardTableChecks.h"
#include "game/validation/FigureChecks.h"
#include "game/validation/GraphChecks.h"
#include "game/validation/LevelInterfaceChecks.h"
#include "game/validation/LookChecks.h"
#include "game/validation/MapButtonChecks.h"
#include "game/validation/PictureCodeChecks.h"
#include "game/validation/PlaceChecks.h"
#include "game/validation/QueueChecks.h"
#include "game/validation/RangeChecks.h"
#include "game/validation/SeatChecks.h"
#include "game/validation/TextKeyChecks.h"
#include "game/validation/TutorialChecks.h"
#include "game/validation/UpgradeChecks.h"
#include "game/validation/WorkerChecks.h"

namespace game::validation {

// The table is built on the first call and shared by later ones. Checks run on a file in the order
// listed. The last value of a row is levelsOnly, so a new check that relies on a level being there
// needs true.
const std::vector<NamedCheck>& AllChecks() {
    static const std::vector<NamedCheck> checks = {
        {"queue orders", CheckQueueOrders, false},
        {"tutorial positions", CheckTutorialPositions, false},
        {"tutorial chains", CheckTutorialChains, false},
        {"queue look sets", CheckQueueLookSets, false},
        {"look sets", CheckLookSets, false},
        {"regenerator looks", CheckRegeneratorLooks, false},
        {"graph edges", CheckEdges, false},
        {"waypoint components", CheckWaypointComponents, false},
        {"counter pictures", CheckCounterPictures, false},
        {"recipe pictures", CheckRecipePictures, false},
        {"text keys", CheckTextKeys, false},
        {"figure images", CheckFigureImages, false},
        {"upgrade targets", CheckUpgradeTargets, false},
        {"card tables", CheckCardTables, false},
        {"client template", CheckClientTemplate, true},
        {"connectivity", CheckConnectivity, true},
        {"level interface", CheckLevelInterface, true},
        {"place parts", CheckPlaceParts, true},
        {"seat layout", CheckSeatLayout, true},
        {"seat neighbours", CheckSeatNeighbours, true},
        {"client start distance", CheckClientStartDistance, true},
        {"workers for jobs", CheckWorkersForJobs, true},
        {"one worker per type", CheckOneWorkerPerType, true},
        {"reload places", CheckReloadPlaces, false},
        {"level figures", CheckLevelFigures, true},
        {"level task", CheckLevelTask, true},
        {"level music", CheckLevelMusic, true},
        {"next scene", CheckNextScene, true},
        {"scene name", CheckSceneName, false},
        {"map buttons", CheckMapButtons, false},
    };
    return checks;
}

Checked ValidateFile(const std::filesystem::path& file, Problems& problems) {
    auto data = DataFile::Load(file, problems);
    // Load gets the problem list as well, and no check runs on a file that gave no data.
    if (!data) return Checked::Nothing;
    const bool level = data->IsLevel();
    // A file that is no level still gets "look sets", for example, but not "seat layout".
    for (const NamedCheck& c : AllChecks())
        if (level || !c.levelsOnly) c.check(*data, problems);
    return level ? Checked::Level : Checked::Data;
}

void CheckSharedData(Problems& problems) {
    CheckSharedAssets(problems);
    CheckAwardTexts(problems);
}

std::vector<std::filesystem::path> ShippedDataFiles() {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    for (const char* folder : {"scenes", "prefabs"}) {
        const fs::path dir = engine::App::assetsPath() / folder;
        std::error_code ec;
        // A missing folder is skipped rather than treated as an error, and the other folder is
        // still searched.
        if (!fs::is_directory(dir, ec)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(dir, ec))
            if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // Directory iteration promises no order, so sorting keeps the list the same from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace game::validation
