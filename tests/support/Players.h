#pragma once
// A player who has played before: the main menu asks a new player for a name
// first and keeps its buttons off until one is given.
#include <gtest/gtest.h>

#include <string>

#include "game/progress/ProfileManager.h"

namespace thc_test {

inline void MakePlayer(const std::string& name = "Tester") {
    ASSERT_TRUE(game::ProfileManager::createProfile(name));
    game::ProfileManager::SetString("last_player_name", name);
}

}  // namespace thc_test
