#pragma once
// Copies a file of the game out to the player (a soundtrack file, a
// wallpaper) and shows briefly how it went.
#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

namespace game {

struct CopyOutResult {
    enum class Outcome { Copied, AlreadyThere, MissingSource, Failed };
    Outcome outcome = Outcome::Failed;
    // Where the file now lies (copied or already there).
    std::filesystem::path target;
    std::string error;
    bool ok() const { return outcome == Outcome::Copied || outcome == Outcome::AlreadyThere; }
};

// Copies source into folder (made if needed) as fileName. A file of that
// name with the same bytes is the player's earlier copy and stays as it is;
// a different file of that name is never overwritten: the copy takes the
// next free name "NAME (2).EXT", "NAME (3).EXT", ... The copy is written
// under a temporary name and renamed, so a failed copy leaves no torn file.
CopyOutResult CopyOut(const std::filesystem::path& source, const std::filesystem::path& folder,
                      const std::string& fileName);

// The confirmation or the error for a save into folder, localised:
// "file_saved_to_folder" or "file_save_failed" with the folder.
std::string SaveMessage(bool ok, const std::filesystem::path& folder);

// Shows a save text briefly: hidden, 0.1 s, shown 4 s (real time, so a
// paused game does not keep it up), hidden.
engine::Routine FlashSaveText(engine::Ref<engine::Text> text);

}  // namespace game
