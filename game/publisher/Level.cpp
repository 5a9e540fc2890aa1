/*
 * Builds the text name that the level events carry, joining the two numbers and the word for the
 * kind.
 */
#include "game/publisher/Level.h"

namespace mvsdk {

std::string ToString(LevelType type) {
    switch (type) {
        case LevelType::Story:
            return "story";
        case LevelType::Bonus:
            return "bonus";
        case LevelType::Challenge:
            return "challenge";
        default:
            return "unknown";
    }
}

std::string Level::ToString() const {
    // The qualifier is needed: a plain ToString here finds the member, which takes no argument.
    return std::to_string(chapter) + "_" + std::to_string(number) + "_" + mvsdk::ToString(type);
}

}  // namespace mvsdk
