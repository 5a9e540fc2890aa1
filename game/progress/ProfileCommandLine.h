#pragma once
// Profile and text options of the command-line tools:
//   --player NAME        load that player; a player without a save file is
//                        created the way the players panel creates one
//   --difficulty D       normal, easy or hard: set and save the player's difficulty
//   --lang CODE          switch the language the way the language chooser does
//   --print-profile      print the current profile as one JSON line
//   --text KEY [--param P]  print the text of KEY (with "#p" filled in by P)
// The options apply in that order. Starts the profile store and the text
// dictionary when they are not running yet.
#include <optional>
#include <ostream>
#include <set>
#include <string>

#include "engine/platform/CommandLine.h"

namespace game {

class ProfileCommandLine {
  public:
    static const std::set<std::string>& ValueOptions();
    static const std::set<std::string>& Switches();
    // Whether any of these options was given.
    static bool Present(const engine::CommandLine& cl);
    // Needs a running engine. Returns the exit code when the run should end
    // here: 0 after printing what was asked, 1 when the player's file is
    // damaged, 2 for a bad option value; nothing when the run goes on.
    static std::optional<int> Run(const engine::CommandLine& cl, std::ostream& out, std::ostream& err);
};

}  // namespace game
