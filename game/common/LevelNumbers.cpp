/*
 * Sorts level numbers into ranges by comparing them with the last number of each kind, and
 * converts between numbers and scene names.
 */
#include "game/common/LevelNumbers.h"

#include <charconv>

namespace game::LevelNumbers {

LevelKind KindOf(int level) {
    // Tested from the highest range down, so each test needs only a lower bound; 0 and negative
    // numbers end up as Story.
    if (level > kLastExtra) return LevelKind::Collection;
    if (level > kLastChallenge) return LevelKind::Extra;
    if (level > kLastStory) return LevelKind::Challenge;
    return LevelKind::Story;
}

int SettingIndex(int level) {
    // Extra levels take the six settings' places three by three: 101-103 the
    // first, 104-106 the second, and so on.
    if (level > kLastChallenge) return (level - (kLastChallenge + 1)) / 3;
    if (level > kLastStory) return level - (kLastStory + 1);
    // Subtracting 1 first keeps level 10 in setting 0 and puts 11 in setting 1.
    return (level - 1) / 10;
}

int PublisherChapter(int level) {
    // Level 104 gives chapter 4, though its setting index is 1.
    if (level > kLastChallenge) return level - kLastChallenge;
    return SettingIndex(level) + 1;
}

std::string ShortName(int level) {
    if (level > kLastChallenge) return std::to_string(level - kLastChallenge) + "A";
    if (level > kLastStory) return std::to_string(level - kLastStory) + "B";
    return std::to_string(level);
}

std::string SceneName(int level) {
    return std::string(kScenePrefix) + std::to_string(level);
}

bool IsLevelScene(std::string_view name) {
    return name.find("evel") != std::string_view::npos;
}

int NumberIn(std::string_view name, size_t start) {
    if (start >= name.size()) return -1;
    int n = -1;
    auto [end, ec] = std::from_chars(name.data() + start, name.data() + name.size(), n);
    // Parsing stops at the first character that is not a digit, so "12b" gives 12; a negative or
    // overflowing number gives -1.
    return ec == std::errc() && n >= 0 ? n : -1;
}

int NumberOfScene(std::string_view name) {
    if (name.substr(0, kScenePrefix.size()) != kScenePrefix || name.size() == kScenePrefix.size()) return -1;
    // NumberIn would accept trailing text, so every character after the prefix must be a digit:
    // "level_12b" gives -1.
    for (char c : name.substr(kScenePrefix.size()))
        if (c < '0' || c > '9') return -1;
    return NumberIn(name, kScenePrefix.size());
}

}  // namespace game::LevelNumbers
