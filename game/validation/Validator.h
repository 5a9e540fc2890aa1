#pragma once
// The level data checker: loads scene and prefab files through the game's
// own loader and runs every check on them. Checks that need a whole level
// (its graph, staff, task list, music) run on files that hold a level
// controller only, so engine demos and test scenes stay quiet.
#include <filesystem>
#include <vector>

#include "game/validation/DataFile.h"

namespace game::validation {

struct NamedCheck {
    const char* name;
    Check check;
    bool levelsOnly;
};

const std::vector<NamedCheck>& AllChecks();

enum class Checked {
    Nothing,  // refused by its loader, or an asset that is no scene or prefab
    Data,     // a scene or prefab that is no level
    Level,
};

// Loads one file and runs the checks that apply to it.
Checked ValidateFile(const std::filesystem::path& file, Problems& problems);

// What no single file holds: the configuration, task lists and awards load,
// and the awards' titles are in every string table.
void CheckSharedData(Problems& problems);

// Every shipped scene and prefab: scenes/**/*.json and prefabs/**/*.json of
// the assets folder, in path order.
std::vector<std::filesystem::path> ShippedDataFiles();

}  // namespace game::validation
