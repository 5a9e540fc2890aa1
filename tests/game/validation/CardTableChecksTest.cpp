// The data checker on card tables: a table that cannot be dealt or would
// never end, and a clock whose star times cannot be played, are each named.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Assets.h"
#include "game/validation/Validator.h"
#include "support/ScratchDir.h"

namespace {

namespace v = game::validation;

// Builds a small scene with a card template, a table and a clock around the two pieces of JSON
// given, runs the file validator on it and returns its problem lines. The desk text is a list of
// fields that goes inside the Desk component, while the levels text is the whole StarLevels array.
// The global assets path points to the scratch folder during the check and back to the game's
// assets afterwards, with the cache cleared both times.
std::vector<std::string> Check(const std::string& desk, const std::string& levels) {
    thc_test::ScratchDir dir("card_checks");
    std::filesystem::create_directories(dir.path() / "scenes");
    std::filesystem::create_directories(dir.path() / "sprites");
    // The picture must exist, or a CardTypes entry naming sprites/tea would point to nothing and
    // add a problem of its own.
    std::ofstream(dir.path() / "sprites/tea.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8"/></svg>)";
    std::ofstream(dir.path() / "scenes/cards.json") << R"({ "objects": [
        { "name": "Card", "active": false, "components": [ { "type": "Card" } ] },
        { "name": "Table", "components": [ { "type": "Desk", "CardTemplate": "Card", )"
                                                    << desk << R"( } ] },
        { "name": "Clock", "components": [ { "type": "TimeBar", "StarLevels": )"
                                                    << levels << R"( } ] } ] })";
    engine::App::SetAssetsPath(dir.path());
    engine::Assets::Clear();
    v::Problems problems;
    v::ValidateFile(dir.path() / "scenes/cards.json", problems);
    std::vector<std::string> lines;
    for (const auto& p : problems) lines.push_back(p.Line());
    engine::App::SetAssetsPath(THC_ASSETS_DIR);
    engine::Assets::Clear();
    return lines;
}

// The first case is sound and must give no line; each later one spoils a single value. An empty
// picture list leaves nothing to deal, 7 cards leave one without a partner, 30 before 20 makes the
// star times fall, and three times are one short of the four needed.
TEST(CardTableChecksTest, TablesThatCannotBeDealtOrEndAreNamed) {
    const std::string file = "scenes/cards.json: ";
    struct Case {
        const char *desk, *levels;
        std::vector<std::string> lines;
    } cases[] = {
        {R"("CardCount": 4, "CardTypes": ["sprites/tea"])", "[0, 10, 20, 30]", {}},
        {R"("CardCount": 4, "CardTypes": [])",
         "[0, 10, 20, 30]",
         {file + "Table: Desk.CardTypes: no pictures to deal"}},
        {R"("CardCount": 7, "CardTypes": ["sprites/tea"])",
         "[0, 10, 20, 30]",
         {file + "Table: Desk.CardCount: 7 cards: the cards must pair up (an even count, 2 or more)"}},
        {R"("CardCount": 4, "CardTypes": ["sprites/tea"])",
         "[0, 30, 20, 40]",
         {file +
          "Clock: TimeBar.StarLevels: the times must not be negative and must rise from the first to the "
          "total"}},
        {R"("CardCount": 4, "CardTypes": ["sprites/tea"])",
         "[10, 20, 30]",
         {file +
          "Clock: TimeBar.StarLevels: needs 4 times: the first star's bound, the second and third stars' "
          "times and the total"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Check(c.desk, c.levels), c.lines) << c.desk << " " << c.levels;
}

}  // namespace
