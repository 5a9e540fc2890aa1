// Calls set in scene data: they reach their operation with the right argument,
// survive a code Clear(), follow Instantiate into the copy, and bad ones
// refuse the file with file, object and field named.
#include <gtest/gtest.h>

#include <fstream>

#include "TestComponents.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneLoader.h"
#include "support/ScratchDir.h"

using namespace engine;
using enginetest::CallLog;
using enginetest::Signals;
using Calls = std::vector<std::string>;

namespace {

// Each test writes its files first and then calls Start, which builds the engine on that folder.
// The folder is declared before the engine, so it outlives it when the members are destroyed in
// reverse order.
class BoundEventTest : public ::testing::Test {
  protected:
    // Writes a scene (and optionally a prefab) into a folder of its own and
    // starts an engine on it.
    void Write(const std::string& relative, const std::string& json) {
        std::filesystem::create_directories((dir.path() / relative).parent_path());
        // The unnamed stream closes at the end of the statement, so the file is complete before a
        // scene load reads it.
        std::ofstream(dir.path() / relative) << json;
    }
    // The engine pointer is null until this runs, so tests may use engine only after Start. A
    // second call would replace the engine, and objects of the first must not be used any more.
    Engine& Start() {
        EngineOptions o;
        o.assetsDir = dir.path();
        engine = std::make_unique<Engine>(o);
        return *engine;
    }
    thc_test::ScratchDir dir{"bound_event"};
    std::unique_ptr<Engine> engine;
};

TEST_F(BoundEventTest, DataCallsReachTheirOperationsBeforeCodeListeners) {
    // Targets are paths from the scene's root, such as "Log/Loud". The fired list mixes calls with
    // no argument, a text, a whole number, a flag and a fraction; the moved list mixes calls with
    // and without an argument of their own.
    Write("scenes/board.json", R"({ "objects": [
      { "name": "Log", "components": [ { "type": "CallLog" } ],
        "children": [ { "name": "Loud", "components": [ { "type": "LoudCallLog" } ] } ] },
      { "name": "Panel", "children": [ { "name": "Switch", "components": [ { "type": "Signals",
          "fired": [ { "target": "Log", "method": "CallLog.Ping" },
                     { "target": "Log", "method": "CallLog.Say", "argument": "Restart" },
                     { "target": "Log", "method": "CallLog.Count", "argument": 3 },
                     { "target": "Log", "method": "CallLog.Flag", "argument": false },
                     { "target": "Log/Loud", "method": "LoudCallLog.Scale", "argument": 0.5 } ],
          "moved": [ { "target": "Log", "method": "CallLog.Scale" },
                     { "target": "Log", "method": "CallLog.Scale", "argument": 2 },
                     { "target": "Log", "method": "CallLog.Ping" } ] } ] } ] } ] })");
    ASSERT_TRUE(Start().LoadSceneNow("board")) << engine->lastLoadError();
    auto* log = GameObject::FindActive("Log")->GetComponent<CallLog>();
    // The lookup by the base type finds the LoudCallLog component.
    auto* loud = GameObject::FindActive("Log/Loud")->GetComponent<CallLog>();
    auto* s = GameObject::FindActive("Panel/Switch")->GetComponent<Signals>();

    // Added after the load and expected last: the scene's calls run first, in the order of their
    // list.
    s->fired.Add([log] { log->calls.push_back("code"); });
    s->fired.Invoke();
    EXPECT_EQ(log->calls, (Calls{"Ping", "Say Restart", "Count 3", "Flag off", "code"}));
    EXPECT_EQ(loud->calls, (Calls{"Scale 0.500000"})) << "an operation of the base type";

    log->calls.clear();
    // The first call has no argument and gets the event's 0.25, the second keeps its own 2, and
    // Ping takes nothing, so the value is dropped for it.
    s->moved.Invoke(0.25f);
    EXPECT_EQ(log->calls, (Calls{"Scale 0.250000", "Scale 2.000000", "Ping"}))
        << "the event's value without an argument, the data's with one";

    // Clear() is for the listeners code added: the scene's own calls stay.
    log->calls.clear();
    s->fired.Clear();
    EXPECT_FALSE(s->fired.calls.empty());
    // The same four entries come back without "code", since only the listener added above was
    // removed.
    s->fired.Invoke();
    EXPECT_EQ(log->calls, (Calls{"Ping", "Say Restart", "Count 3", "Flag off"}));

    // A destroyed target is skipped.
    GameObject::Destroy(GameObject::FindActive("Log"));
    engine->Step(1.0 / 60);
    // Nothing is compared here: the point is that the invoke returns although its targets are
    // gone. The log and loud pointers belong to the destroyed tree and must not be read from here
    // on.
    s->fired.Invoke();
}

TEST_F(BoundEventTest, InstantiatePointsTheCopysCallsIntoTheCopy) {
    // The target "." is the prefab's own root, so the fired call pings the lamp that holds it.
    Write("prefabs/lamp.json", R"({ "name": "Lamp", "components": [ { "type": "CallLog" },
        { "type": "Signals", "fired": [ { "target": ".", "method": "CallLog.Ping" } ] } ],
      "children": [ { "name": "Bulb", "components": [ { "type": "CallLog" } ] } ] })");
    // The override gives Lamp1 two moved calls with paths from the scene's root: one to the bulb
    // inside the lamp, one to an object outside it. The different arguments, 1 and 2, tell them
    // apart in the logs.
    Write("scenes/room.json", R"({ "objects": [
      { "name": "Outside", "components": [ { "type": "CallLog" } ] },
      { "prefab": "prefabs/lamp", "name": "Lamp1",
        "overrides": { ".": { "Signals": { "moved": [ { "target": "Lamp1/Bulb", "method": "CallLog.Count", "argument": 1 },
                                                       { "target": "Outside", "method": "CallLog.Count", "argument": 2 } ] } } } } ] })");
    ASSERT_TRUE(Start().LoadSceneNow("room")) << engine->lastLoadError();
    GameObject* lamp1 = GameObject::FindActive("Lamp1");
    // The copy is made from the loaded lamp, not from the prefab file, so it carries the
    // override's calls as well.
    GameObject* lamp2 = GameObject::Instantiate(*lamp1);
    auto logOf = [](GameObject* o) { return o->GetComponent<CallLog>(); };
    auto* outside = logOf(GameObject::FindActive("Outside"));

    lamp2->GetComponent<Signals>()->fired.Invoke();
    // The 0 passed here appears in no log, because both calls bring their own argument.
    lamp2->GetComponent<Signals>()->moved.Invoke(0);
    EXPECT_EQ(logOf(lamp2)->calls, (Calls{"Ping"}));
    EXPECT_EQ(logOf(lamp2->Find("Bulb"))->calls, (Calls{"Count 1"}));
    EXPECT_EQ(outside->calls, (Calls{"Count 2"})) << "a target outside the copied tree stays";
    // The original's empty logs show that the copy's calls were moved over to the copy, not merely
    // added to those of the original.
    EXPECT_TRUE(logOf(lamp1)->calls.empty());
    EXPECT_TRUE(logOf(lamp1->Find("Bulb"))->calls.empty());
}

// A bad call refuses the file; each message names file, object and field.
struct BadCall {
    // Pasted into the JSON of the Signals component right after its type, so it must be a whole
    // "field": value pair.
    const char* calls;
    // Compared as a whole with the load error, so any change of wording in the loader has to be
    // made here too.
    const char* message;
};

// GoogleTest finds this by argument lookup and shows the JSON of a failing case instead of the raw
// bytes of the struct.
void PrintTo(const BadCall& c, std::ostream* os) {
    *os << c.calls;
}

// Takes the folder and engine helpers from the fixture and adds the parameter, so each table row
// runs as a test with its own folder and engine.
class BadCalls : public BoundEventTest, public ::testing::WithParamInterface<BadCall> {};

TEST_P(BadCalls, AreRefusedWithAPreciseMessage) {
    Write("scenes/bad.json",
          std::string(R"({ "objects": [ { "name": "Log", "components": [ { "type": "CallLog" } ] },
        { "name": "Panel", "children": [ { "name": "Switch", "components": [ { "type": "Signals", )") +
              GetParam().calls + " } ] } ] } ] }");
    // The load reports failure by returning false, and the reason is then read from the engine.
    EXPECT_FALSE(Start().LoadSceneNow("bad"));
    EXPECT_EQ(engine->lastLoadError(), GetParam().message);
}

// The rows cover, in turn, the target, its component, the operation, the argument and the shape of
// the call. Indexes in messages count from 0, so "fired[1].argument" is the second call of its
// list, after a valid first one. The event's type matters when no argument is given: fired passes
// nothing, so Count has no number to take, while moved passes a number, which Say cannot take as
// text.
INSTANTIATE_TEST_SUITE_P(
    Table, BadCalls,
    ::testing::Values(
        BadCall{
            R"("fired": [ { "target": "Nobody", "method": "CallLog.Ping" } ])",
            "scenes/bad.json: object \"Panel/Switch\", field \"fired[0]\": no object at path \"Nobody\" to "
            "call"},
        BadCall{
            R"("fired": [ { "target": "Panel", "method": "CallLog.Ping" } ])",
            "scenes/bad.json: object \"Panel/Switch\", field \"fired[0]\": object \"Panel\" has no CallLog"},
        BadCall{
            R"("fired": [ { "target": "Log", "method": "Oven.Ping" } ])",
            "scenes/bad.json: object \"Panel/Switch\", field \"fired[0]\": unknown component type \"Oven\""},
        BadCall{R"("fired": [ { "target": "Log", "method": "CallLog.Pong" } ])",
                "scenes/bad.json: object \"Panel/Switch\", field \"fired[0]\": CallLog has no operation "
                "\"Pong\" to call"},
        BadCall{R"("fired": [ { "target": "Log", "method": "Ping" } ])",
                "scenes/bad.json: object \"Panel/Switch\", field \"fired[0]\": the method \"Ping\" is not "
                "\"Component.Operation\""},
        BadCall{
            R"("fired": [ { "target": "Log", "method": "CallLog.Ping" }, { "target": "Log", "method": "CallLog.Count", "argument": "three" } ])",
            "scenes/bad.json: object \"Panel/Switch\", field \"fired[1].argument\": expected a whole "
            "number, got the text \"three\""},
        BadCall{
            R"("fired": [ { "target": "Log", "method": "CallLog.Ping", "argument": 1 } ])",
            "scenes/bad.json: object \"Panel/Switch\", field \"fired[0]\": CallLog.Ping takes no argument"},
        BadCall{R"("fired": [ { "target": "Log", "method": "CallLog.Count" } ])",
                "scenes/bad.json: object \"Panel/Switch\", field \"fired[0]\": CallLog.Count takes a whole "
                "number but the event passes nothing: give it an \"argument\""},
        BadCall{
            R"("moved": [ { "target": "Log", "method": "CallLog.Say" } ])",
            "scenes/bad.json: object \"Panel/Switch\", field \"moved[0]\": CallLog.Say takes a text but the "
            "event passes a number: give it an \"argument\""},
        BadCall{
            R"("fired": [ { "target": "Log", "method": "CallLog.Ping", "args": 1 } ])",
            "scenes/bad.json: object \"Panel/Switch\", field \"fired[0]\": unknown key \"args\" of a call"},
        BadCall{R"("fired": { "target": "Log", "method": "CallLog.Ping" })",
                "scenes/bad.json: object \"Panel/Switch\", field \"fired\": expected a list of calls, got an "
                "object"}));

}  // namespace
