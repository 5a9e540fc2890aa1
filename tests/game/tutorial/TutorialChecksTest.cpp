// The data checker refuses a tutorial whose controller leads no hint and a
// chain of hints that comes back on itself.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/App.h"
#include "engine/core/Assets.h"
#include "game/validation/TutorialChecks.h"
#include "support/ScratchDir.h"

namespace {

namespace v = game::validation;

// Writes the given objects into a scene file of its own, runs only the tutorial chain check on it
// and returns the problem lines. The assets path and the asset cache are global, so both are
// switched to the scratch folder before loading and set back afterwards. If the file does not
// load, the chain check is skipped and the lines hold what the loader reported.
std::vector<std::string> Check(const std::string& objects) {
    thc_test::ScratchDir dir("tutorial_checks");
    std::filesystem::create_directories(dir.path() / "scenes");
    std::ofstream(dir.path() / "scenes/tut.json") << R"({"objects": [)" << objects << "]}";
    engine::App::SetAssetsPath(dir.path());
    engine::Assets::Clear();
    v::Problems problems;
    if (auto file = v::DataFile::Load(dir.path() / "scenes/tut.json", problems))
        v::CheckTutorialChains(*file, problems);
    engine::App::SetAssetsPath(THC_ASSETS_DIR);
    engine::Assets::Clear();
    std::vector<std::string> lines;
    for (const auto& p : problems) lines.push_back(p.Line());
    return lines;
}

// Hints A, B and C form a chain, and the % in C marks where its last field goes. With nothing put
// in, C ends the chain; with a NextHint of Tutorial/B the walk runs A, B, C, B and the line names
// C, the hint that leads back.
TEST(TutorialChecks, AChainThatEndsPassesAndBrokenOnesAreNamed) {
    const std::string hints =
        R"({"name": "Tutorial", "components": [{"type": "CTutorialControl"}], "children": [
        {"name": "A", "components": [{"type": "CTutorialHint", "NextHint": "Tutorial/B"}]},
        {"name": "B", "components": [{"type": "CTutorialHint", "NextHint": "Tutorial/C"}]},
        {"name": "C", "components": [{"type": "CTutorialHint"%}]}]})";
    auto with = [&](const std::string& last) {
        std::string s = hints;
        // Works on a copy, so the template keeps its % for the next call.
        return s.replace(s.find('%'), 1, last);
    };
    EXPECT_EQ(Check(with("")), std::vector<std::string>{});
    EXPECT_EQ(Check(with(R"(, "NextHint": "Tutorial/B")")),
              std::vector<std::string>{"scenes/tut.json: Tutorial/C: NextHint: leads back to Tutorial/B: the "
                                       "chain of hints never ends"});
    EXPECT_EQ(Check(R"({"name": "Tutorial", "components": [{"type": "CTutorialControl"}]})"),
              std::vector<std::string>{
                  "scenes/tut.json: Tutorial: FirstHint: the tutorial controller has no hint under it"});
}

}  // namespace
