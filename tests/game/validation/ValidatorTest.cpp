// The level data checker on a small level of its own: the clean level passes,
// and each kind of broken data gives one problem line that names the file,
// the object and the field.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/App.h"
#include "engine/core/Assets.h"
#include "game/validation/Validator.h"
#include "support/ScratchDir.h"

namespace {

using nlohmann::json;
namespace v = game::validation;

// Runs the data checker on a small but complete level and on copies of it with one thing broken.
// Data holds the level as JSON and the other files as text; a case edits them, Write puts them on
// disk, and ValidatorTest::Validate checks that folder and returns the problem lines. The clean
// data must give no line at all, since any line of its own would turn up in every case and upset
// the counts. A new rule in the checker may therefore need a matching addition to this base data.
const char* const kSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8"/></svg>)";

// A table with two seats and its client start three waypoints away, an oven
// worked by the hero, a toast recipe, a waiter, a queue of guests and the
// level's interface; with every asset it names.
const char* const kLevel = R"({ "objects": [
  { "name": "Waypoints", "components": [
      { "type": "Graph",
        "points": [ { "point": [0, 0] }, { "point": [1, 0] }, { "point": [2, 0] }, { "point": [3, 0] },
                    { "point": [2, 1] }, { "point": [3, 1] } ],
        "edges": [ [0, 1], [1, 2], [2, 3], [2, 4], [4, 5] ] },
      { "type": "CWaypoints" } ] },
  { "name": "Table", "position": [2, 1],
    "components": [ { "type": "ClientPlace", "ClientCount": 2 }, { "type": "BoxCollider2D" } ],
    "children": [
      { "name": "Order", "components": [ { "type": "ClientPlaceOrder" } ] },
      { "name": "ClientPositions", "children": [
          { "name": "Start", "position": [-2, -1] }, { "name": "SeatA", "position": [1, -1] },
          { "name": "SeatB", "position": [1, 0] } ] },
      { "name": "Clients", "children": [ { "name": "Figure0" }, { "name": "Figure1" } ] } ] },
  { "name": "Oven", "position": [1, 0], "components": [
      { "type": "WorkerController", "workerType": "HERO" },
      { "type": "FlagUseCounter", "Resourses": ["sprites/1_bread"], "EndCraftSprites": ["sprites/12_toast"] } ] },
  { "name": "Crafts", "components": [
      { "type": "CraftHolder", "StartResourses": ["sprites/1_bread"], "CommonResourses": ["sprites/2_cheese"],
        "AllCraftSprites": ["sprites/1_bread", "sprites/12_toast"] } ] },
  { "name": "Hero", "components": [ { "type": "Worker", "workerType": "HERO" } ], "children": [ { "name": "image" } ] },
  { "name": "Waiter", "position": [3, 0], "components": [ { "type": "Worker", "workerType": "WAITER" } ],
    "children": [ { "name": "image" } ] },
  { "name": "Client", "components": [ { "type": "Client" } ], "children": [ { "name": "image" } ] },
  { "name": "Queues", "children": [ { "name": "Guests", "components": [
      { "type": "ClientQueue", "Queue": ["Simple_1"], "SimpleResourses": ["sprites/12_toast"],
        "ClientPlases": ["Table"], "AnimationSets": ["config/looks/guests"] } ] } ] },
  { "name": "Interface",
    "components": [ { "type": "LevelController", "PayoffSprite": "sprites/pay", "ComponentHolder": "Interface/Holder" } ],
    "children": [
      { "name": "Holder", "children": [
          { "name": "HeartBar", "children": [ { "name": "Bar", "components": [ { "type": "Image" } ] } ] },
          { "name": "TopPanel", "children": [ { "name": "TimeBG", "children": [
              { "name": "TimeBar", "components": [ { "type": "Image" } ] }, { "name": "Arrow" } ] } ] } ] },
      { "name": "InterfacePanel", "children": [
          { "name": "Label", "components": [ { "type": "Text", "text": "Play" } ] },
          { "name": "Money", "components": [ { "type": "Text", "text": "0" } ] } ] } ] } ] })";

// Both languages get the same two keys, so a key missing from the base data is missing from both
// tables. Only the text of Play differs; the entry 12_toast serves the picture named in the
// level's task list.
std::string Table(const char* play) {
    return std::string(R"(<strings><group name="Level"><phrase key="Play" text=")") + play +
           R"("/><phrase key="12_toast" text="Toast"/></group></strings>)";
}

// The files of the fixture under the assets folder; the level is kept as JSON
// so that a case can break one thing in it.
struct Data {
    json level = json::parse(kLevel);
    // Paths are relative to the assets folder and also serve as keys, so a case replaces a file by
    // assigning to its path, adds one under a new path or erases one.
    std::map<std::string, std::string> files = {
        {"sprites/1_bread.svg", kSvg},
        {"sprites/2_cheese.svg", kSvg},
        {"sprites/12_toast.svg", kSvg},
        {"sprites/toast.svg", kSvg},
        {"sprites/pay.svg", kSvg},
        {"anim/look.json", R"({ "layers": [ { "name": "Base", "states": [ { "name": "Sit" } ] } ] })"},
        {"config/looks/guests.json",
         R"({ "type": "ClientAnimationSet", "CharacterAnimationControllers": ["anim/look"] })"},
        {"config/looks/nobody.json",
         R"({ "type": "ClientAnimationSet", "CharacterAnimationControllers": [] })"},
        {"config/SoundManagerConfig.json", R"({ "type": "SoundManagerConfig", "SettingSounds": [null] })"},
        {"config/GameControllerConfig.json", R"({ "type": "GameControllerConfig" })"},
        {"LevelTask/Level_1.json", R"({ "type": "LevelTask", "Images": ["sprites/12_toast"] })"},
        {"strings/strings_en.xml", Table("Play")},
        {"strings/strings_de.xml", Table("Spielen")},
        // Animation data among the scenes is no scene and no level.
        {"scenes/demo/spin.json", R"({ "length": 1, "curves": [] })"},
    };

    // An object of the level by its path, and one of its components by type.
    json& Object(const std::string& path) {
        // Walks the path one name at a time: "Table/Order" finds Table among the top objects, then
        // Order among its children. The reference returned points into the level, and adding or
        // removing objects in the same list can make it invalid.
        json* list = &level["objects"];
        json* found = nullptr;
        size_t at = 0;
        while (at != std::string::npos) {
            size_t slash = path.find('/', at);
            std::string name = path.substr(at, slash == std::string::npos ? std::string::npos : slash - at);
            // Reset at each step, so that a missing child is not mistaken for the parent found
            // just before.
            found = nullptr;
            for (json& o : *list)
                if (o["name"] == name) found = &o;
            // A mistyped path in a case stops the test with its name, where a silent miss would
            // leave the level unbroken.
            if (!found) throw std::runtime_error("no object " + path);
            // Gives an object without children an empty list, so that the walk can go on. This
            // stays in the level that is written out, also for the last object on the path.
            if (!found->contains("children")) (*found)["children"] = json::array();
            list = &(*found)["children"];
            at = slash == std::string::npos ? slash : slash + 1;
        }
        return *found;
    }
    // Returns the first component of the type. A case that changes the type must hold on to the
    // reference, since a second search by the old name would fail.
    json& Component(const std::string& path, const std::string& type) {
        for (json& c : Object(path)["components"])
            if (c["type"] == type) return c;
        throw std::runtime_error("no " + type + " on " + path);
    }
    // Looks at top-level objects only. It returns right after erasing, because the iterator is no
    // longer valid then, and a name that is not found changes nothing.
    void Remove(const std::string& name) {
        auto& objects = level["objects"];
        for (auto it = objects.begin(); it != objects.end(); ++it)
            if ((*it)["name"] == name) {
                objects.erase(it);
                return;
            }
    }
    void Add(json object) { level["objects"].push_back(std::move(object)); }

    // The level is written last and under a fixed name, so an entry for scenes/level_1.json among
    // the files would be overwritten.
    void Write(const std::filesystem::path& root) const {
        auto write = [&](const std::string& path, const std::string& text) {
            std::filesystem::create_directories((root / path).parent_path());
            std::ofstream(root / path) << text;
        };
        for (const auto& [path, text] : files) write(path, text);
        write("scenes/level_1.json", level.dump(2));
    }
};

// Gives each check a scratch folder with the data written into it. Validate leaves the global
// assets path on that folder, and TearDown sets it back, also when an assertion has ended the test
// early.
class ValidatorTest : public ::testing::Test {
  protected:
    void TearDown() override {
        engine::App::SetAssetsPath(THC_ASSETS_DIR);
        engine::Assets::Clear();
    }
    // What the checker says about the fixture's files, as the executable runs it.
    std::vector<std::string> Validate(const Data& data) {
        thc_test::ScratchDir dir("validator");
        data.Write(dir.path());
        engine::App::SetAssetsPath(dir.path());
        // Cleared after the path changes, so that nothing loaded for the case before answers for a
        // file of the same name in this one.
        engine::Assets::Clear();
        v::Problems problems;
        // The shared data is checked first and the single files after it, all into one list. Cases
        // that expect two lines rely on this list keeping its order.
        v::CheckSharedData(problems);
        for (const auto& file : v::ShippedDataFiles()) v::ValidateFile(file, problems);
        std::vector<std::string> lines;
        for (const auto& p : problems) lines.push_back(p.Line());
        // Drops what was loaded from this folder before the next case or test points the path
        // elsewhere.
        engine::Assets::Clear();
        return lines;
    }
};

// Guards the other cases: they compare the exact number of lines, so the base data must be silent.
// The demo scene added here has a job but no level, and the rules about workers must leave it
// alone.
TEST_F(ValidatorTest, TheCleanLevelHasNoProblems) {
    Data data;
    // Engine demos walk figures without a level around them; they are no level.
    data.files["scenes/walk_demo.json"] = R"({ "objects": [
        { "name": "Job", "components": [ { "type": "WorkerController" } ] } ] })";
    EXPECT_EQ(Validate(data), std::vector<std::string>{});
}

// One way to break the data and the line or two it must cause. An empty alsoLine means that one
// line is expected.
struct Case {
    const char* name;
    std::function<void(Data&)> breakIt;
    // The start of the expected line: "file: object: field: " and the start of the problem;
    // and of a second one where the fault shows in two files.
    std::string line;
    std::string alsoLine = "";
};

// Each case must cause its own line and no others, so several of them also repair what the break
// would upset elsewhere. The expected texts are only the start of a line, which leaves the checker
// free to add detail at the end.
TEST_F(ValidatorTest, EachBrokenRuleGivesOneLineNamingFileObjectAndField) {
    const std::string level = "scenes/level_1.json: ";
    const Case cases[] = {
        {"unknown field", [](Data& d) { d.Component("Table", "ClientPlace")["Seats"] = 2; },
         level + "Table: Seats: unknown field of ClientPlace"},
        {"missing picture",
         [](Data& d) { d.Component("Interface", "LevelController")["PayoffSprite"] = "sprites/coin"; },
         level + "Interface: PayoffSprite: asset \"sprites/coin\" not found"},
        {"queue without orders",
         [](Data& d) { d.Component("Queues/Guests", "ClientQueue")["Queue"] = json::array(); },
         level + "Queues/Guests: ClientQueue.Queue: the queue's clients order from this list"},
        {"tutorial position beyond the menu",
         [](Data& d) {
             // The reference is taken before the type changes, as the search goes by type.
             // Hard_1_Simple_2 asks for hard item 1 and simple item 2, counted from 1; the one
             // HardResourses entry covers the first, so only the simple list, which holds one,
             // falls short.
             auto& q = d.Component("Queues/Guests", "ClientQueue");
             q["type"] = "HardTutorialClientQueue";
             q["Queue"] = {"Hard_1_Simple_2"};
             q["HardResourses"] = {"sprites/12_toast"};
         },
         level + "Queues/Guests: HardTutorialClientQueue.Queue[0]: asks for simple item 2, but "
                 "SimpleResourses holds 1"},
        {"queue without look sets",
         [](Data& d) { d.Component("Queues/Guests", "ClientQueue")["AnimationSets"] = {nullptr}; },
         level + "Queues/Guests: ClientQueue.AnimationSets: the queue calls clients but has no look set"},
        {"look set without looks",
         [](Data& d) {
             // This look set exists and loads, but its list is empty. It therefore breaks a
             // different rule from the null entry in the case above.
             d.Component("Queues/Guests", "ClientQueue")["AnimationSets"] = {"config/looks/nobody"};
         },
         level + "Queues/Guests: ClientQueue.AnimationSets[0]: look set \"config/looks/nobody.json\" holds "
                 "no look"},
        {"look set naming a missing look",
         [](Data& d) {
             // One fault shows twice: in the look set that names the missing file, and in the
             // level whose queue uses that set.
             d.files["config/looks/guests.json"] =
                 R"({ "type": "ClientAnimationSet", "CharacterAnimationControllers": ["anim/gone"] })";
         },
         "config/looks/guests.json: CharacterAnimationControllers[0]: asset \"anim/gone\" not found",
         level + "Queues/Guests: AnimationSets[0]: config/looks/guests.json"},
        {"visitors without a look set",
         [](Data& d) {
             // The stand has a start, a seat and a client figure, so the missing look set is the
             // only thing wrong with it.
             d.Add({{"name", "Stand"},
                    {"components", {{{"type", "PeopleUseRegenerator"}}}},
                    {"children",
                     {{{"name", "ClientPositions"}, {"children", {{{"name", "Start"}}, {{"name", "Seat"}}}}},
                      {{"name", "Client"}}}}});
         },
         level + "Stand: PeopleUseRegenerator.ClientAnimator: no look set"},
        {"edge to a missing vertex",
         [](Data& d) {
             // The base graph has five edges, 0 to 4, and six vertices, 0 to 5. The new edge is
             // therefore number 5; its end at vertex 5 is good and the one at 9 is not.
             d.Component("Waypoints", "Graph")["edges"].push_back({5, 9});
         },
         level + "Waypoints: Graph.edges[5]: names vertex 9, but the graph has 6 vertices"},
        {"second waypoint component",
         [](Data& d) {
             // The added graph has a point of its own, so the complaint is about the second
             // CWaypoints and not about an empty graph.
             d.Add({{"name", "More"},
                    {"components",
                     {{{"type", "Graph"}, {"points", {{{"point", {9, 9}}}}}}, {{"type", "CWaypoints"}}}}});
         },
         level + "More: CWaypoints: a second waypoint component"},
        {"counter picture without code",
         [](Data& d) { d.Component("Oven", "FlagUseCounter")["EndCraftSprites"] = {"sprites/toast"}; },
         level + "Oven: FlagUseCounter.EndCraftSprites[0]: picture \"toast\" carries no ingredient code"},
        {"recipe code naming a missing ingredient",
         [](Data& d) { d.Component("Crafts", "CraftHolder")["CommonResourses"] = json::array(); },
         level + "Crafts: CraftHolder.AllCraftSprites[1]: picture \"12_toast\" names ingredient 2, but the "
                 "holder has 1"},
        {"text key missing from a table",
         [](Data& d) { d.Component("Interface/InterfacePanel/Label", "Text")["text"] = "Continue"; },
         level + "Interface/InterfacePanel/Label: Text.text: text key \"Continue\" is missing from the "
                 "string tables de, en"},
        {"task picture without text",
         [](Data& d) {
             // The picture 1_bread exists, so the asset check passes; what is missing is a text
             // under the picture's name, which the tables have only for 12_toast.
             d.files["LevelTask/Level_1.json"] = R"({ "type": "LevelTask", "Images": ["sprites/1_bread"] })";
         },
         level + "Interface: LevelTask.Images[0]: text key \"1_bread\" is missing"},
        {"story dialog without its texts",
         [](Data& d) {
             // The dialog file belongs to level 1 by its number. Its one picture calls for the
             // text Dialog_Start_1_1 and, by the picture's code 12, for the name 12_name; neither
             // is in the tables, hence two lines.
             d.files["LevelDialogs/LevelStartDialog_1.json"] =
                 R"({ "type": "LevelDialog", "DialogSprites": ["sprites/12_toast"] })";
             d.Add({{"name", "Story"}, {"rect", json::object()}, {"components", {{{"type", "Dialog"}}}}});
         },
         level + "Story: LevelDialog: text key \"Dialog_Start_1_1\" is missing",
         level + "Story: LevelDialog.DialogSprites[0]: text key \"12_name\" is missing"},
        {"no client figure", [](Data& d) { d.Remove("Client"); },
         level + "Queues/Guests: ClientQueue: the queue calls clients, but the level has no active Client "
                 "figure"},
        {"inactive client figure", [](Data& d) { d.Object("Client")["active"] = false; },
         level + "Queues/Guests: ClientQueue: the queue calls clients, but the level has no active Client"},
        {"no interface panel", [](Data& d) { d.Object("Interface/InterfacePanel")["name"] = "Panel"; },
         level + "Interface: InterfacePanel: the level starts when its InterfacePanel shows"},
        {"side panel without clock hand",
         [](Data& d) { d.Object("Interface/Holder/TopPanel/TimeBG/Arrow")["name"] = "Hand"; },
         level +
             "Interface: LevelController.ComponentHolder: the side panel Interface/Holder has no clock hand"},
        {"place without click area", [](Data& d) { d.Object("Table")["components"].erase(1); },
         level + "Table: Collider2D: a served place needs a click area"},
        {"place without order bubble", [](Data& d) { d.Object("Table/Order")["components"] = json::array(); },
         level + "Table: ClientPlaceOrder: a served place needs an order bubble"},
        {"seat figure mirrored upside down",
         [](Data& d) {
             // Only the y scale is turned over. A figure facing the other way has a negative x
             // scale, which the rule allows.
             d.Object("Table/Clients/Figure1")["scale"] = {1, -1, 1};
         },
         level + "Table/Clients/Figure1: scale: a seated figure is mirrored by its x scale only"},
        {"figure without image", [](Data& d) { d.Object("Waiter/image")["name"] = "picture"; },
         level + "Waiter: Worker: a walking figure needs the child \"image\""},
        {"work-time upgrade without station",
         [](Data& d) {
             // Crafts is an object without a worker station, so the upgrade has nothing whose
             // times it could change.
             d.Object("Crafts")["components"].push_back({{"type", "WorkTimeUpgrade"}});
         },
         level + "Crafts: WorkTimeUpgrade: changes the times of the worker station on its object, but there "
                 "is none"},
        {"shop item without description",
         [](Data& d) {
             // The upgrade's name doubles as a text key, and the tables have no Tips.
             d.Add({{"name", "Shop"}, {"components", {{{"type", "ImageUpgrade"}, {"UpgradeName", "Tips"}}}}});
         },
         level + "Shop: ImageUpgrade.UpgradeName: text key \"Tips\" is missing"},
        {"job spot off the graph",
         [](Data& d) {
             // The new point becomes waypoint 6 and gets no edge. The oven moves onto it, so its
             // nearest waypoint exists but no path from waypoint 0 leads there.
             d.Component("Waypoints", "Graph")["points"].push_back({{"point", {9, 9}}});
             d.Object("Oven")["position"] = {9, 9};
         },
         level + "Oven: position: the job spot at waypoint 6 cannot be reached from the client start "
                 "Table/ClientPositions/Start (waypoint 0)"},
        {"seat far outside the level",
         [](Data& d) {
             // So large a value would make no sense as a distance to any waypoint. The checker
             // reports the position itself and adds no second line about paths or seats.
             d.Object("Table/ClientPositions/SeatA")["position"] = {1e30, -1};
         },
         level + "Table/ClientPositions/SeatA: position: the seat lies farther than 100000 from the level's "
                 "origin, near no waypoint"},
        {"star threshold far below zero",
         [](Data& d) {
             // The number in the expected line is -1e12 after rounding to single precision, the
             // nearest value a float can hold.
             d.Object("Interface/Holder")["components"] = {
                 {{"type", "MoneyBar"}, {"StarLevels", {-1e12, 900, 1100}}}};
         },
         level + "Interface/Holder: MoneyBar.StarLevels[0]: -999999995904 is outside 0 to 10000000"},
        {"level clock of a day",
         [](Data& d) { d.Component("Interface", "LevelController")["AllLevelTime"] = 86400; },
         level + "Interface: LevelController.AllLevelTime: 86400 is outside 0 to 3600"},
        {"more clients than seats", [](Data& d) { d.Component("Table", "ClientPlace")["ClientCount"] = 3; },
         level + "Table: ClientPlace.ClientCount: 3 clients per visit, but the place has 2 seats"},
        {"seats sharing a neighbour",
         [](Data& d) {
             // With the table at (2, 1), SeatB moves to (2, -1), the place of the new waypoint 6,
             // whose only edge goes to 2. SeatA at (3, 0) is waypoint 3 and also borders on 2, so
             // both seats have the same neighbour.
             auto& graph = d.Component("Waypoints", "Graph");
             graph["points"].push_back({{"point", {2, -1}}});
             graph["edges"].push_back({2, 6});
             d.Object("Table/ClientPositions/SeatB")["position"] = {0, -2};
         },
         level +
             "Table/ClientPositions/SeatB: position: seat 2 (waypoint 6) shares the neighbouring waypoint 2 "
             "with seat 1"},
        {"client start next to a seat",
         [](Data& d) {
             // Moves the start from waypoint 0 to (2, 0), which is waypoint 2 and one edge away
             // from the first seat at waypoint 3. In the base level the way is three edges long.
             d.Object("Table/ClientPositions/Start")["position"] = {0, -1};
         },
         level +
             "Table/ClientPositions/Start: position: the client start (waypoint 2) is 1 waypoint from seat 1 "
             "(waypoint 3)"},
        {"job for a missing worker without a hero", [](Data& d) { d.Remove("Hero"); },
         level + "Oven: WorkerController.workerType: a job for the HERO, but the level has no HERO"},
        {"waiter's job without waiter or hero",
         [](Data& d) {
             // Without the waiter a HERO could still take the job, so the hero becomes a BROTHER.
             // The oven's job and the table's payoff are then given types that need neither of the
             // two, which leaves the table's WAITER job as the only one without a worker.
             d.Remove("Waiter");
             d.Component("Hero", "Worker")["workerType"] = "BROTHER";
             d.Component("Oven", "WorkerController")["workerType"] = "CLICK";
             d.Component("Table", "ClientPlace")["PayoffHeroType"] = "BROTHER";
         },
         level +
             "Table: ClientPlace.HeroType: a job for the WAITER, but the level has no WAITER and no HERO"},
        {"two waiters",
         [](Data& d) {
             // The second waiter has its image child, so the figure itself is complete and only
             // the doubled type is reported.
             d.Add({{"name", "Waiter2"},
                    {"components", {{{"type", "Worker"}, {"workerType", "WAITER"}}}},
                    {"children", {{{"name", "image"}}}}});
         },
         level + "Waiter2: Worker.workerType: a second WAITER (the first is Waiter)"},
        {"reload place that is no station",
         [](Data& d) { d.Component("Waiter", "Worker")["ReloadPlace"] = "Crafts"; },
         level + "Waiter: Worker.ReloadPlace: Crafts is no station a worker can work at"},
        {"award title without text",
         [](Data& d) {
             // The picture exists and the key is in neither table, so the line lists both
             // languages. It starts with the award's own file, as no level is involved.
             d.files["Awards/guests.json"] =
                 R"({ "type": "AwardItem", "Key": "ach_guests", "Image": "sprites/pay" })";
         },
         "Awards/guests.json: AwardItem.Key: text key \"ach_guests\" is missing from the string tables de, "
         "en"},
        {"no task list", [](Data& d) { d.files.erase("LevelTask/Level_1.json"); },
         level + "Interface: LevelTask: asset \"LevelTask/Level_1\" not found"},
        {"no music for the setting",
         [](Data& d) { d.files["config/SoundManagerConfig.json"] = R"({ "type": "SoundManagerConfig" })"; },
         level + "Interface: SoundManagerConfig.SettingSounds: level 1 plays the music of setting 0, but"},
        {"missing cartoon scene",
         [](Data& d) { d.Component("Interface", "LevelController")["AfterLevelCartoon"] = "cartoon_1"; },
         level + "Interface: LevelController.AfterLevelCartoon: no scene \"cartoon_1\""},
        {"cartoon named like a level",
         [](Data& d) {
             // The scene has no level in it, but the letters "evel" inside Revelation are enough
             // for the rule. The match is on a part of the name and not on a whole word.
             d.files["scenes/Revelation_cartoon.json"] =
                 R"({ "objects": [ { "name": "Cartoon", "components": [] } ] })";
         },
         "scenes/Revelation_cartoon.json: the scene is no level, but its name \"Revelation_cartoon\" "
         "contains \"evel\""},
        {"map button of a due level without its scene",
         [](Data& d) {
             // Level 1's scene ships, so its setting's levels are due; level 11's setting has not come.
             d.files["prefabs/map.json"] = R"({ "name": "Map", "children": [
                 { "name": "level_1", "components": [ { "type": "Button" }, { "type": "LevelButton" } ] },
                 { "name": "level_2", "components": [ { "type": "Button" }, { "type": "LevelButton" } ] },
                 { "name": "level_11", "components": [ { "type": "Button" }, { "type": "LevelButton" } ] },
                 { "name": "level_101", "components": [ { "type": "Button" }, { "type": "LevelButton" } ] } ] })";
         },
         "prefabs/map.json: Map/level_2: LevelButton: level 2 has no scene \"level_2\", though its setting's "
         "story has come"},
        {"map button named like no level",
         [](Data& d) {
             // The name begins like a level button's but has a word where the number should be, so
             // no level can be read from it.
             d.files["prefabs/map.json"] =
                 R"({ "name": "Map", "children": [ { "name": "level_one", "components": [ { "type": "LevelButton" } ] } ] })";
         },
         "prefabs/map.json: Map/level_one: LevelButton: a level button is named \"level_\" and its level "
         "number"},
        {"map buttons opening missing cartoons",
         [](Data& d) {
             // The button level_1 has its scene, so only the cartoon it names is at fault. The
             // second button reaches its cartoon through SceneButton, and the two faults are
             // reported in the order of the children.
             d.files["prefabs/map.json"] = R"({ "name": "Map", "children": [
                 { "name": "level_1", "components": [ { "type": "LevelButton", "CartoonName": "Cartoon_Lost" } ] },
                 { "name": "cartoon_1", "components": [ { "type": "Button" }, { "type": "SceneButton", "SceneName": "Cartoon_Gone" } ] } ] })";
         },
         "prefabs/map.json: Map/level_1: LevelButton.CartoonName: no scene \"Cartoon_Lost\"",
         "prefabs/map.json: Map/cartoon_1: SceneButton.SceneName: no scene \"Cartoon_Gone\""},
        {"prefab checked as placed, without the level's rules",
         [](Data& d) {
             // The prefab also has a job for a WAITER and no waiter anywhere in it. That gives no
             // line, because workers are a matter for the level the prefab is placed in; the bad
             // picture is wrong wherever it stands.
             d.files["prefabs/oven.json"] = R"({ "name": "Oven", "components": [
                 { "type": "WorkerController", "workerType": "WAITER" },
                 { "type": "FlagUseCounter", "CraftSprites": ["sprites/toast"] } ] })";
         },
         "prefabs/oven.json: Oven: FlagUseCounter.CraftSprites[0]: picture \"toast\" carries no ingredient "
         "code"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh data for each case, so that one break cannot leak into the next.
        Data data;
        c.breakIt(data);
        std::vector<std::string> expected = {c.line};
        if (!c.alsoLine.empty()) expected.push_back(c.alsoLine);
        auto lines = Validate(data);
        // Must hold before the loop below, which uses the position of a line to pick the expected
        // text. Being an assertion, it ends the whole test at the first case with a wrong count,
        // and the trace above names that case.
        ASSERT_EQ(lines.size(), expected.size()) << ::testing::PrintToString(lines);
        // Cuts the line to the length of the expected start. A line shorter than that is compared
        // whole and fails.
        for (size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(lines[i].substr(0, expected[i].size()), expected[i]) << lines[i];
    }
}

}  // namespace
