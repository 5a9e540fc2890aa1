// Scene and prefab files, data assets, instantiation and scene changes.
#include <gtest/gtest.h>

#include <fstream>

#include "TestComponents.h"
#include "engine/core/App.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneLoader.h"

using namespace engine;
using enginetest::Everything;
using enginetest::Journal;

namespace {

// Element type of TestSettings::steps. It is not an asset itself; its Reflect gives the names
// under which a nested object in the asset file sets the members.
struct Step {
    THC_STRUCT(Step)
    std::string label;
    float seconds = 0;
    static void Reflect(TypeBuilder<Step>& t) {
        t.Field("label", &Step::label).Field("seconds", &Step::seconds);
    }
};

// Data asset with a number, a list of texts and a list of reflected structures, so one file covers
// nested reading. The member defaults differ from the values the test expects, for example volume
// 1 against 0.5, so a field that was silently not read shows up.
class TestSettings : public ScriptableObject {
    THC_DATA_ASSET(TestSettings, ScriptableObject)
  public:
    float volume = 1;
    std::vector<std::string> names;
    std::vector<Step> steps;
    static void Reflect(TypeBuilder<TestSettings>& t) {
        t.Field("volume", &TestSettings::volume)
            .Field("names", &TestSettings::names)
            .Field("steps", &TestSettings::steps);
    }
};
THC_REGISTER_DATA_ASSET(TestSettings)

EngineOptions FixtureAssets() {
    EngineOptions o;
    // Joined to the folder by literal concatenation, so THC_TEST_DATA has to be a string literal.
    o.assetsDir = THC_TEST_DATA "/core";
    return o;
}

// Loads the cafe scene and checks one Everything component field by field. References are compared
// by pointer with objects looked up in the live scene, so a reference that resolved to a wrong or
// detached object fails even if its name matches.
TEST(SceneData, LoadsEveryKindOfFieldAndResolvesReferences) {
    Engine engine(FixtureAssets());
    ASSERT_TRUE(engine.LoadSceneNow("cafe")) << engine.lastLoadError();
    GameObject* settings = GameObject::FindWithTag("GameController");
    // The pointer checks are ASSERTs because the lines after them dereference the result; an
    // EXPECT would let the test run on into a null pointer.
    ASSERT_NE(settings, nullptr);
    auto* e = settings->GetComponent<Everything>();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->count, 7);
    EXPECT_FLOAT_EQ(e->speed, 2.5f);
    EXPECT_TRUE(e->flag);
    EXPECT_EQ(e->text, "hello");
    EXPECT_EQ(e->mood, enginetest::Mood::Busy);
    // The expected channel is the byte 128 scaled to 0 ... 1, about 0.50196, which needs a
    // tolerance in floating point.
    EXPECT_NEAR(e->tint.g, 128 / 255.f, 1e-6);
    EXPECT_EQ(e->size, (Vec2{3, 4}));
    EXPECT_EQ(e->offset, (Vec3{1, 2, 3}));
    EXPECT_EQ(e->numbers, (std::vector<int>{1, 2, 3}));
    EXPECT_FLOAT_EQ(e->prices.at("coffee"), 1.5f);
    EXPECT_EQ(e->target.get(), GameObject::FindActive("Table1/Seat1"));
    EXPECT_EQ(e->journal.get(), GameObject::FindActive("Table2")->GetComponent<Journal>());
    ASSERT_EQ(e->others.size(), 2u);
    EXPECT_EQ(e->others[0].get(), GameObject::FindActive("Door"));
    // An empty reference in a list keeps its slot: the size is still 2 and the second entry is
    // null, so later indices would not shift.
    EXPECT_EQ(e->others[1], nullptr);
    EXPECT_EQ(GameObject::FindActive("Canvas")->rectTransform()->anchorMax(), (Vec2{1, 1}));
    // Hidden is inactive itself, so it is looked up from its parent instead of with FindActive.
    EXPECT_FALSE(GameObject::FindActive("Canvas")->Find("Hidden")->activeSelf());
}

// Compares two instances of the table prefab in one scene. Their values differ (count 4 against 2,
// journal label "corner" against "seat"), so an override written into the shared prefab, or into
// the wrong instance, would be seen on the other table.
TEST(SceneData, PrefabInstancesKeepTheirOwnReferencesAndTakeOverrides) {
    Engine engine(FixtureAssets());
    ASSERT_TRUE(engine.LoadSceneNow("cafe")) << engine.lastLoadError();
    GameObject* t1 = GameObject::FindActive("Table1");
    GameObject* t2 = GameObject::FindActive("Table2");
    auto* e1 = t1->GetComponent<Everything>();
    auto* e2 = t2->GetComponent<Everything>();
    EXPECT_EQ(e1->count, 4);
    EXPECT_EQ(e1->text, "window seat");
    EXPECT_EQ(e2->count, 2);
    // Each instance points into its own copy of the tree.
    EXPECT_EQ(e1->target.get(), t1->Find("Seat1"));
    // The same relative path is resolved from each table's own root, so the two targets are
    // different objects although both are called Seat1.
    EXPECT_EQ(e2->target.get(), t2->Find("Seat1"));
    EXPECT_EQ(e1->others[1].get(), t1->Find("Seat2"));
    EXPECT_EQ(e1->journal->label, "corner");
    EXPECT_EQ(e2->journal->label, "seat");
    // This Journal sits on the table object itself, while the one above is reached through the
    // reference held by Everything; the labels "extra" and "seat" tell them apart.
    EXPECT_EQ(t2->GetComponent<Journal>()->label, "extra");
    EXPECT_NEAR(t1->Find("Seat2")->transform().position().x, 3, 1e-5);
}

// Copies in two steps: prefab to a, then the live object a to b. The second copy is the
// interesting one, because a holds references both into its own tree and to an object beside it.
TEST(SceneData, InstantiateRemapsReferencesInsideTheCopy) {
    Engine engine(FixtureAssets());
    auto prefab = Assets::Load<Prefab>("prefabs/table");
    ASSERT_TRUE(prefab);
    // The path with and without the extension must give the same pointer, so both spellings share
    // one loaded asset.
    EXPECT_EQ(prefab, Assets::Load<Prefab>("prefabs/table.json")) << "one path, one asset";
    GameObject* outside = GameObject::Create("outside");
    GameObject* a = GameObject::Instantiate(prefab->root());
    // Added to the instance and not to the prefab. The list already holds two entries from the
    // prefab, so this one lands at index 2, where the copy is checked below.
    a->GetComponent<Everything>()->others.push_back(outside);
    GameObject* b = GameObject::Instantiate(*a, Vec3{4, 0, 0});
    auto* eb = b->GetComponent<Everything>();
    EXPECT_NE(b, a);
    // If the copy kept the raw references, this would still be a's Seat1; finding b's own Seat1
    // shows that the reference was moved to the matching object in the new tree.
    EXPECT_EQ(eb->target.get(), b->Find("Seat1"));
    EXPECT_EQ(eb->journal.get(), b->Find("Seat2")->GetComponent<Journal>());
    EXPECT_EQ(eb->others[2].get(), outside) << "references outside the copied tree stay";
    EXPECT_EQ(b->transform().position(), (Vec3{4, 0, 0}));
    EXPECT_TRUE(b->activeInHierarchy());
}

TEST(SceneData, DataAssetsWithNestedStructures) {
    Engine engine(FixtureAssets());
    auto s = Assets::Load<TestSettings>("config/settings");
    ASSERT_TRUE(s);
    EXPECT_FLOAT_EQ(s->volume, 0.5f);
    EXPECT_EQ(s->names, (std::vector<std::string>{"a", "b"}));
    ASSERT_EQ(s->steps.size(), 1u);
    EXPECT_EQ(s->steps[0].label, "one");
    // The asset's name is the last part of its path, without folder and extension.
    EXPECT_EQ(s->name(), "settings");
    std::string error;
    // The overload with an error argument reports the failure through an empty result and the
    // text, which names the file with its extension although the path was given without one.
    EXPECT_FALSE(Assets::Load<TestSettings>("config/wrongtype", error));
    EXPECT_EQ(error, "config/wrongtype.json: unknown data type \"Nope\"");
    // The folder also holds wrongtype.json, which was refused above; it adds no entry to the
    // result, so the count stays 1.
    EXPECT_EQ(Assets::LoadAll<TestSettings>("config").size(), 1u);
}

// Bad files: each is refused with one message naming file, object, field and reason.
struct BadCase {
    // Full text of the scene file, written to disk as it stands, and the exact message expected
    // for it.
    const char* json;
    const char* message;
};

// Found by GoogleTest through argument-dependent lookup when it prints a parameter. Without it a
// failing case would be shown as the raw bytes of two pointers instead of its JSON.
void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.json;
}

class BadSceneFiles : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadSceneFiles, AreRefusedWithAPreciseMessage) {
    // The process id keeps test processes that run at the same time out of each other's folders.
    auto dir = std::filesystem::temp_directory_path() / ("thc_bad_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "scenes");
    std::filesystem::create_directories(dir / "prefabs");
    // Some cases instantiate prefabs/table and must fail on their override, not on a missing
    // prefab, so the real prefab is put beside the bad scene. Overwriting lets the copy succeed if
    // a folder was left behind.
    std::filesystem::copy_file(THC_TEST_DATA "/core/prefabs/table.json", dir / "prefabs/table.json",
                               std::filesystem::copy_options::overwrite_existing);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the engine reads it.
    std::ofstream(dir / "scenes/bad.json") << GetParam().json;
    EngineOptions o;
    o.assetsDir = dir;
    Engine engine(o);
    // Stands for the running scene. It has to exist before the failed load, since the last check
    // is that a refused file does not tear down what was there.
    GameObject::Create("keep");
    EXPECT_FALSE(engine.LoadSceneNow("bad"));
    EXPECT_EQ(engine.lastLoadError(), GetParam().message);
    EXPECT_NE(GameObject::FindActive("keep"), nullptr) << "the current scene stays";
    std::filesystem::remove_all(dir);
}

// The cases go from broken syntax over wrong structure and values to references and prefab
// overrides. Objects are named by path, so B under A is "A/B", and list entries by index from 0,
// so the text "two" in [1, "two"] is "numbers[1]". In the first case the brace after the trailing
// comma is the 31st character. The two cases that fail in the parser contain the JSON library's
// own wording and depend on it.
INSTANTIATE_TEST_SUITE_P(
    Table, BadSceneFiles,
    ::testing::Values(
        BadCase{"{ \"objects\": [ { \"name\": \"A\", } ",
                "scenes/bad.json: is not valid JSON: [json.exception.parse_error.101] parse error at line 1, "
                "column 31: syntax error while parsing object key - unexpected '}'; expected string literal"},
        BadCase{"{ \"things\": [] }", "scenes/bad.json: a scene needs a list \"objects\""},
        BadCase{R"({ "objects": [ { "name": "A", "colour": 1 } ] })",
                "scenes/bad.json: object \"A\", field \"colour\": unknown field of an object"},
        BadCase{
            R"({ "objects": [ { "name": "A", "children": [ { "name": "B", "components": [ { "type": "Oven" } ] } ] } ] })",
            "scenes/bad.json: object \"A/B\", field \"components[0]\": unknown component type \"Oven\""},
        BadCase{R"({ "objects": [ { "name": "A", "components": [ { "type": "Everything", "cnt": 1 } ] } ] })",
                "scenes/bad.json: object \"A\", field \"cnt\": unknown field of Everything"},
        BadCase{
            R"({ "objects": [ { "name": "A", "components": [ { "type": "Everything", "count": 1.5 } ] } ] })",
            "scenes/bad.json: object \"A\", field \"count\": expected a whole number, got 1.5"},
        BadCase{
            R"({ "objects": [ { "name": "A", "components": [ { "type": "Everything", "mood": "Sleepy" } ] } ] })",
            "scenes/bad.json: object \"A\", field \"mood\": unknown value \"Sleepy\" (expected one of Calm, "
            "Busy, Angry)"},
        BadCase{
            R"({ "objects": [ { "name": "A", "components": [ { "type": "Everything", "numbers": [1, "two"] } ] } ] })",
            "scenes/bad.json: object \"A\", field \"numbers[1]\": expected a whole number, got the text "
            "\"two\""},
        BadCase{
            R"({ "objects": [ { "name": "A", "components": [ { "type": "Everything", "target": "Nowhere/Else" } ] } ] })",
            "scenes/bad.json: object \"A\", field \"target\": no object at path \"Nowhere/Else\""},
        BadCase{
            R"({ "objects": [ { "name": "A" }, { "name": "B", "components": [ { "type": "Everything", "journal": "A" } ] } ] })",
            "scenes/bad.json: object \"B\", field \"journal\": object \"A\" has no component of the "
            "referenced type"},
        BadCase{
            R"({ "objects": [ { "name": "A", "components": [ { "type": "Everything", "tint": "#12" } ] } ] })",
            "scenes/bad.json: object \"A\", field \"tint\": expected a colour \"#rrggbb\" or \"#rrggbbaa\", "
            "got the text \"#12\""},
        BadCase{R"({ "objects": [ { "prefab": "prefabs/chair", "name": "C" } ] })",
                "scenes/bad.json: object \"C\", field \"prefab\": asset \"prefabs/chair\" not found"},
        BadCase{
            R"({ "objects": [ { "prefab": "prefabs/table", "name": "T", "overrides": { "Seat9": { "Journal": {} } } } ] })",
            "scenes/bad.json: object \"T/Seat9\", field \"overrides\": the prefab has no object \"Seat9\""},
        BadCase{
            R"({ "objects": [ { "prefab": "prefabs/table", "name": "T", "overrides": { "Seat1": { "Journal": { "label": "x" } } } } ] })",
            "scenes/bad.json: object \"T/Seat1\": the prefab's object has no Journal"},
        BadCase{R"({ "objects": [ { "name": "A", "position": [1, "x"] } ] })",
                "scenes/bad.json: object \"A\", field \"position\": expected [x, y] or [x, y, z], got a list "
                "of 2"},
        // A number no double holds is a fault of the file like any other.
        BadCase{
            R"({ "objects": [ { "name": "A", "position": [1e999, 0] } ] })",
            "scenes/bad.json: is not valid JSON: [json.exception.out_of_range.406] number overflow parsing "
            "'1e999'"},
        BadCase{R"({ "objects": [ { "name": "A" }, 3 ] })",
                "scenes/bad.json, field \"objects[1]\": expected an object"}));

// A chain of `levels` objects named "A", each the only child of the one before.
std::string Chain(int levels) {
    // Built as text in two passes, without recursion, so it also works for tens of thousands of
    // levels. For levels = 2 the first loop writes one object that opens "children" and then the
    // plain leaf, the second loop closes the one open list and object, and the return closes
    // "objects" and the file.
    std::string text = R"({ "objects": [ )";
    for (int i = 0; i < levels; ++i)
        text += i + 1 < levels ? R"({ "name": "A", "children": [ )" : R"({ "name": "A" })";
    // Starts at 1 because the leaf has already closed itself: levels - 1 objects are still open
    // here.
    for (int i = 1; i < levels; ++i) text += " ] }";
    return text + " ] }";
}

// Checks the limit from both sides: 65 objects in a chain are a root and 64 levels below it and
// load; 66 objects are refused.
TEST(SceneData, ChildrenNestAtMostSixtyFourLevelsBelowTheirRoot) {
    auto dir = std::filesystem::temp_directory_path() / ("thc_deep_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "scenes");
    EngineOptions o;
    o.assetsDir = dir;
    Engine engine(o);
    std::string deepest = "A";
    // Gives 65 names in all, the root and one for each of the 64 levels, which is the path of the
    // deepest object that may exist.
    for (int i = 0; i < 64; ++i) deepest += "/A";
    std::ofstream(dir / "scenes/deep.json") << Chain(65);
    ASSERT_TRUE(engine.LoadSceneNow("deep")) << engine.lastLoadError();
    GameObject* root = GameObject::FindActive("A");
    ASSERT_NE(root, nullptr);
    // Find works from the root's children, so the leading "A/" of two characters is cut off the
    // path.
    EXPECT_NE(root->Find(deepest.substr(2)), nullptr);
    // One more is refused at the deepest object, and so is a tree of tens
    // of thousands of levels, without a deep recursion or a path per level.
    for (int levels : {66, 40000}) {
        std::ofstream(dir / "scenes/deep.json", std::ios::trunc) << Chain(levels);
        // The same path now holds a different file, so anything kept from the earlier load has to
        // go before loading again.
        Assets::Clear();
        EXPECT_FALSE(engine.LoadSceneNow("deep")) << levels;
        // The path is the same for 66 and 40000 levels, because the object at the limit is the
        // first one whose "children" are refused.
        EXPECT_EQ(engine.lastLoadError(), "scenes/deep.json: object \"" + deepest +
                                              "\", field \"children\": children nest deeper than 64 levels");
    }
    std::filesystem::remove_all(dir);
}

TEST(SceneManagerTest, LoadReplacesTheSceneAtTheNextFrameAndRaisesTheEvent) {
    Engine engine(FixtureAssets());
    std::vector<std::string> loaded;
    // Added before the first load, so the list records both "cafe" and "second", in that order.
    SceneManager::sceneLoaded().Add([&](const std::string& n) { loaded.push_back(n); });
    ASSERT_TRUE(engine.LoadSceneNow("cafe"));
    GameObject* keeper = GameObject::FindActive("Door");
    SceneManager::DontDestroyOnLoad(keeper);
    // Held as a Ref and not as a plain pointer, because the object is destroyed by the scene
    // change and only the Ref can be tested afterwards.
    Ref<GameObject> table = GameObject::FindActive("Table1");
    SceneManager::LoadScene("second");
    // LoadScene only makes the request; the old scene is still active until the next Step carries
    // it out.
    EXPECT_EQ(SceneManager::ActiveSceneName(), "cafe");
    engine.Step(1.0 / 60);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "second");
    EXPECT_FALSE(table);
    EXPECT_NE(GameObject::FindActive("Second"), nullptr);
    EXPECT_EQ(GameObject::FindActive("Door"), keeper) << "kept across loads";
    EXPECT_EQ(loaded, (std::vector<std::string>{"cafe", "second"}));
    // An unknown name is not reported by the call but by the Step after it, through lastLoadError,
    // and the scene "second" remains active.
    SceneManager::LoadScene("missing");
    engine.Step(1.0 / 60);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "second");
    // Searching backwards from position 0 matches only at the start, so this is a prefix test and
    // the rest of the message is left open.
    EXPECT_EQ(engine.lastLoadError().rfind("Unknown scene 'missing'", 0), 0u);
}

TEST(SceneManagerTest, AsyncLoadWaitsForActivationAndReportsProgress) {
    Engine engine(FixtureAssets());
    auto op = SceneManager::LoadSceneAsync("second");
    // Has to be cleared before the first Step, or the scene could be activated before the test
    // sees the waiting state.
    op->allowSceneActivation = false;
    EXPECT_FLOAT_EQ(op->progress(), 0);
    for (int i = 0; i < 5; ++i) engine.Step(1.0 / 60);
    // While activation is held back the progress stops at 0.9 however many frames pass, so a
    // caller waiting for 1 before allowing activation would wait forever.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    // No scene was loaded before, so the name is still empty while the load waits.
    EXPECT_EQ(SceneManager::ActiveSceneName(), "");
    op->allowSceneActivation = true;
    // One frame after permission is enough to activate the scene and finish the operation.
    engine.Step(1.0 / 60);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(SceneManager::ActiveSceneName(), "second");
    EXPECT_EQ(SceneManager::ActiveScene()->GetRootGameObjects().size(), 1u);
}

}  // namespace
