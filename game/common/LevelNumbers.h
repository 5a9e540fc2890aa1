#pragma once
// Level numbers and the scenes they name. Story levels are 1-60, ten to a
// setting; challenge levels 61-100, level 61 + s in setting s; extra levels
// lie above 100 and collection levels above 1000. A level's scene and its
// map button are named "level_" followed by the number.
#include <string>
#include <string_view>

namespace game::LevelNumbers {

enum class LevelKind { Story, Challenge, Extra, Collection };

constexpr int kLastStory = 60;
constexpr int kLastChallenge = 100;
constexpr int kLastExtra = 1000;
constexpr std::string_view kScenePrefix = "level_";

LevelKind KindOf(int level);
// The level's setting (its location), counted from 0: levels 1-10 and 61 are
// setting 0, 11-20 and 62 setting 1; the extra levels go three by three,
// 101-103 to setting 0, 104-106 to setting 1.
int SettingIndex(int level);
// The chapter the publisher's reports give a level, counted from 1: its
// setting's, but an extra level's is its own number past 100.
int PublisherChapter(int level);
// "12" for a story level, "1B" for the first challenge, "1A" for the first extra.
std::string ShortName(int level);
// "level_12".
std::string SceneName(int level);
// Any name that contains "evel" is treated as a level scene.
bool IsLevelScene(std::string_view name);
// The number written in name from position start on; -1 when there is none.
int NumberIn(std::string_view name, size_t start);
// The number of a level scene: the digits after the "level_" prefix; -1 when
// the name is not of that form.
int NumberOfScene(std::string_view name);

}  // namespace game::LevelNumbers
