// The story's road through the shipped data: the last level of every place
// plays its story, each story's scene leads where the story goes on (the
// map, the second story after level 50, the credits after the ending), and
// the credits come back to the map. A level not made yet is reported as
// skipped, so the check holds as soon as its file lands.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

json Scene(const std::string& name) {
    std::ifstream in(fs::path(THC_ASSETS_DIR) / "scenes" / (name + ".json"));
    if (!in) return nullptr;
    return json::parse(in, nullptr, true, true);
}

// The first component of this type anywhere in the tree, prefab overrides
// included (a level sets its controller's fields there).
json Find(const json& j, const std::string& type) {
    if (j.is_array()) {
        for (const auto& e : j)
            if (json found = Find(e, type); !found.is_null()) return found;
    } else if (j.is_object()) {
        if (j.value("type", "") == type) return j;
        for (const auto& [key, value] : j.items()) {
            if (key == type && value.is_object()) return value;
            if (json found = Find(value, type); !found.is_null()) return found;
        }
    }
    return nullptr;
}

TEST(StoryHooksTest, EveryPlaceEndsWithItsStoryAndTheEndingWithTheCredits) {
    struct Case {
        int level;
        const char* cartoon;
        const char* then;  // the cartoon's ThenScene, "" for the stored scene
    } cases[] = {{10, "Cartoon_After10", ""},
                 {20, "Cartoon_After20", ""},
                 {30, "Cartoon_After30", ""},
                 {40, "Cartoon_After40", ""},
                 {50, "Cartoon_After50", "Cartoon_After50_2"},
                 {60, "Cartoon_After60", "CreditsScene"}};
    int missing = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        json cartoon = Find(Scene(c.cartoon), "CartoonScene");
        ASSERT_FALSE(cartoon.is_null()) << c.cartoon;
        EXPECT_EQ(cartoon.value("Level", 0), c.level);
        EXPECT_EQ(cartoon.value("ThenScene", ""), c.then);
        json level = Scene("level_" + std::to_string(c.level));
        if (level.is_null()) {
            ++missing;
            continue;
        }
        json controller = Find(level, "LevelController");
        ASSERT_FALSE(controller.is_null());
        EXPECT_EQ(controller.value("AfterLevelCartoon", ""), c.cartoon);
    }
    json second = Find(Scene("Cartoon_After50_2"), "CartoonScene");
    EXPECT_EQ(second.value("ThenScene", ""), "") << "back to the map the level stored";
    json credits = Scene("CreditsScene");
    EXPECT_FALSE(Find(credits, "CreditsPanel").is_null());
    EXPECT_EQ(Find(credits, "SceneButton").value("SceneName", ""), "MapScene");
    if (missing > 0) GTEST_SKIP() << missing << " of the places' last levels are not made yet";
}

}  // namespace
