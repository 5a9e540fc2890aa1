#pragma once
// How the publisher layer names a level: its chapter (the setting counted
// from 1), its number and its kind.
#include <string>

namespace mvsdk {

enum class LevelType { Unknown = 0, Story = 1, Bonus = 2, Challenge = 3 };

// "story", "bonus", "challenge"; "unknown" for anything else.
std::string ToString(LevelType type);

struct Level {
    unsigned int chapter = 0;
    unsigned int number = 0;
    LevelType type = LevelType::Unknown;
    // "chapter_number_type", for example "2_12_story".
    std::string ToString() const;
};

}  // namespace mvsdk
