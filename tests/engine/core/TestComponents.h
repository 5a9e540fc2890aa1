/*
 * Provides components whose effects tests can read back: hooks and calls are written down as text,
 * and one component offers a field of each kind to the data reader. The Reflect functions connect
 * members to the names used in data files, so renaming an entry there breaks the files and
 * expected messages that use it. Registration is done in the source file, since this header is
 * included by several tests.
 */
#pragma once
// Small components shared by the engine core tests.
#include <string>
#include <vector>

#include "engine/core/BoundEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

namespace enginetest {

// Writes every lifecycle hook it receives into a shared journal.
class Journal : public engine::Component {
    THC_COMPONENT(Journal, engine::Component)
  public:
    std::string label;
    // Shared by all journals, so the entries of several objects appear in the order in which their
    // hooks ran. It is not owned: a test points it at its own vector and must set it back to null
    // before that vector goes away. While it is null nothing is written.
    static inline std::vector<std::string>* log = nullptr;
    static void Reflect(engine::TypeBuilder<Journal>& t) { t.Field("label", &Journal::label); }

  protected:
    void Note(const char* hook) {
        // A journal labelled "seat" writes "seat.Awake". The label is read at each call, so a hook
        // that runs before the label is set writes only ".Awake".
        if (log) log->push_back(label + "." + hook);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

enum class Mood { Calm, Busy, Angry };

// Holds one field of every kind the data files can set.
class Everything : public engine::Component {
    THC_COMPONENT(Everything, engine::Component)
  public:
    int count = 0;
    float speed = 1;
    bool flag = false;
    std::string text;
    Mood mood = Mood::Calm;
    engine::Color tint;
    engine::Vec2 size;
    engine::Vec3 offset;
    std::vector<int> numbers;
    std::map<std::string, float> prices;
    // The data files give references as object paths; they can be resolved only once the objects
    // of the scene or prefab exist.
    engine::Ref<engine::GameObject> target;
    engine::Ref<Journal> journal;
    std::vector<engine::Ref<engine::GameObject>> others;
    static void Reflect(engine::TypeBuilder<Everything>& t) {
        // Error messages quote these names too, with an index for list entries, such as
        // "numbers[1]".
        t.Field("count", &Everything::count)
            .Field("speed", &Everything::speed)
            .Field("flag", &Everything::flag)
            .Field("text", &Everything::text)
            .Field("mood", &Everything::mood)
            .Field("tint", &Everything::tint)
            .Field("size", &Everything::size)
            .Field("offset", &Everything::offset)
            .Field("numbers", &Everything::numbers)
            .Field("prices", &Everything::prices)
            .Field("target", &Everything::target)
            .Field("journal", &Everything::journal)
            .Field("others", &Everything::others);
    }
};

// Writes every operation called on it, with its argument, into `calls`.
class CallLog : public engine::Component {
    THC_COMPONENT(CallLog, engine::Component)
  public:
    std::vector<std::string> calls;
    void Ping() { calls.push_back("Ping"); }
    void Count(int n) { calls.push_back("Count " + std::to_string(n)); }
    // std::to_string writes six decimals, so Scale(1.5f) is logged as "Scale 1.500000".
    void Scale(float f) { calls.push_back("Scale " + std::to_string(f)); }
    void Flag(bool on) { calls.push_back(on ? "Flag on" : "Flag off"); }
    void Say(const std::string& s) { calls.push_back("Say " + s); }
    static void Reflect(engine::TypeBuilder<CallLog>& t) {
        // The operations cover no argument and one argument of each kind: whole number, float,
        // bool and text.
        t.Method("Ping", &CallLog::Ping)
            .Method("Count", &CallLog::Count)
            .Method("Scale", &CallLog::Scale)
            .Method("Flag", &CallLog::Flag)
            .Method("Say", &CallLog::Say);
    }
};

// A log that inherits its operations.
class LoudCallLog : public CallLog {
    THC_COMPONENT(LoudCallLog, CallLog)
};

// Events of two kinds whose listeners the data sets.
class Signals : public engine::Component {
    THC_COMPONENT(Signals, engine::Component)
  public:
    // One event carries no value and the other a float, so listeners can be tested with and
    // without an argument from the event.
    engine::BoundEvent<> fired;
    engine::BoundEvent<float> moved;
    static void Reflect(engine::TypeBuilder<Signals>& t) {
        t.Field("fired", &Signals::fired).Field("moved", &Signals::moved);
    }
};

}  // namespace enginetest

// Stands outside the namespace, hence the full names. The order here is also the order in which
// the message for an unknown value lists the choices.
THC_ENUM(enginetest::Mood, {"Calm", enginetest::Mood::Calm}, {"Busy", enginetest::Mood::Busy},
         {"Angry", enginetest::Mood::Angry})
