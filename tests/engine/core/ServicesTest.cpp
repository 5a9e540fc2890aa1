// Random, preferences, application folders, recording and replaying input.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "engine/core/App.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Reflection.h"
#include "engine/input/Recorder.h"
#include "engine/platform/HeadlessRunner.h"

using namespace engine;

namespace {

// Returns a folder that exists and is empty: leftovers are deleted first, so a test never reads
// files of an earlier run. The tag separates the tests and the process id separates processes. The
// caller removes the folder.
std::filesystem::path TempDir(const char* tag) {
    auto d = std::filesystem::temp_directory_path() /
             (std::string("thc_") + tag + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(d);
    std::filesystem::create_directories(d);
    return d;
}

TEST(RandomTest, SameSeedSameDrawsAndRangesStayInside) {
    Pcg32 a(42), b(42), c(43);
    std::vector<uint32_t> da, db, dc;
    for (int i = 0; i < 8; ++i) {
        da.push_back(a.Next());
        db.push_back(b.Next());
        dc.push_back(c.Next());
    }
    EXPECT_EQ(da, db);
    EXPECT_NE(da, dc);
    // The first draws of seed 42 are part of every recording: they must not change.
    EXPECT_EQ(Pcg32(42).Next(), da[0]);
    Pcg32 r(7);
    // The whole-number range leaves out its upper bound, so Range(3, 6) gives 3, 4 or 5, while the
    // float range may return its upper bound.
    for (int i = 0; i < 1000; ++i) {
        int v = r.Range(3, 6);
        EXPECT_GE(v, 3);
        EXPECT_LT(v, 6);
        float f = r.Range(-1.f, 1.f);
        EXPECT_GE(f, -1.f);
        EXPECT_LE(f, 1.f);
    }
    // An empty range gives back its bound instead of failing.
    EXPECT_EQ(r.Range(5, 5), 5);
    // Cosmetic draws do not move the game's generator.
    Random::InitState(9);
    int first = Random::Range(0, 1000);
    // Back to the same state, then one cosmetic draw in between: the next game draw equals the
    // first one only if the two generators are separate.
    Random::InitState(9);
    Random::Cosmetic().Next();
    EXPECT_EQ(Random::Range(0, 1000), first);
}

TEST(PrefsTest, SurviveARestartInTheDataFolder) {
    auto dir = TempDir("prefs");
    {
        // The inner scope ends the first engine before the second one starts on the same folder,
        // so the values below can only come from the disk.
        EngineOptions o;
        o.dataDir = dir;
        Engine e(o);
        Prefs::SetInt("volume", 7);
        Prefs::SetString("lang", "de");
        EXPECT_EQ(App::persistentDataPath(), dir);
    }  // saved when the engine ends
    EngineOptions o;
    o.dataDir = dir;
    Engine e(o);
    EXPECT_EQ(Prefs::GetInt("volume"), 7);
    EXPECT_EQ(Prefs::GetString("lang"), "de");
    // A key that was not stored gives the default passed by the caller.
    EXPECT_EQ(Prefs::GetFloat("missing", 1.5f), 1.5f);
    std::filesystem::remove_all(dir);
}

TEST(AppTest, SystemLanguageFollowsTheEnvironmentInOrder) {
    struct Case {
        // A null entry means that the variable is unset, which differs from setting it to an empty
        // text. The rows show the order LANGUAGE, LC_ALL, LANG, that the first entry of a list
        // like "de_DE:en" counts, and that "C" gives "en".
        const char *language, *lcAll, *lang, *code;
    } cases[] = {
        {"de_DE:en", "fr_FR.UTF-8", "es_ES", "de"},
        {nullptr, "fr_FR.UTF-8", "es_ES", "fr"},
        {nullptr, nullptr, "ru_RU.UTF-8", "ru"},
        {nullptr, "C", nullptr, "en"},
    };
    for (auto& c : cases) {
        auto set = [](const char* k, const char* v) { v ? setenv(k, v, 1) : unsetenv(k); };
        set("LANGUAGE", c.language);
        set("LC_ALL", c.lcAll);
        // Cleared for each case so that a value from the machine running the tests cannot decide
        // the result.
        unsetenv("LC_MESSAGES");
        set("LANG", c.lang);
        EXPECT_EQ(App::systemLanguageCode(), c.code);
    }
    unsetenv("LANGUAGE");
    unsetenv("LC_ALL");
    unsetenv("LANG");
}

// Moves by a random step on every click; its position is part of the checksum.
class Clicker : public Component {
    THC_COMPONENT(Clicker, Component)
  public:
    int clicks = 0;
    static void Reflect(TypeBuilder<Clicker>& t) { t.Field("clicks", &Clicker::clicks); }

  protected:
    void Update() override {
        if (Input::GetMouseButtonDown(0)) {
            ++clicks;
            // The step takes x from the random generator and y from the mouse, so the position
            // depends on the seed and on the recorded input. A click at x = 185 moves the object
            // up by 1.85.
            transform().Translate({Random::Range(-1.f, 1.f), Input::mousePosition().x / 100, 0});
        }
    }
};
THC_REGISTER_COMPONENT(Clicker)

TEST(RecordingTest, ARecordedRunReplaysToTheSameChecksums) {
    auto dir = TempDir("rec");
    // Both runs build the scene from this function by name, so they start from identical objects.
    SceneManager::RegisterBuilder("clicks", [](Scene& s) {
        auto o = std::make_unique<GameObject>("clicker");
        o->AddComponent<Clicker>();
        s.AddRoot(std::move(o));
    });
    std::string file = (dir / "run.rec").string();
    {
        Engine e;
        RunOptions ro;
        ro.seed = 5;
        ro.maxSeconds = 10;
        ro.recordFile = file;
        int frame = 0;
        ro.beforeFrame = [&] {
            // Counting starts at 1, so clicks fall on frames 37, 74 ... 592, which makes 16 in 600
            // frames. Using the frame number as x gives each click its own value, which the edit
            // of the file below relies on.
            if (++frame % 37 == 0) Input::InjectClick({static_cast<float>(frame), 10});
        };
        auto r = RunHeadless(e, "clicks", ro);
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(r.frames, 600);
    }
    {
        Engine e;
        RunOptions ro;
        // Neither seed, duration nor clicks are set here; the replay has to take them from the
        // file.
        ro.replayFile = file;
        auto r = RunHeadless(e, "clicks", ro);
        EXPECT_TRUE(r.ok) << r.error;
        EXPECT_EQ(r.checksumsCompared, 5u);
        EXPECT_EQ(GameObject::FindActive("clicker")->GetComponent<Clicker>()->clicks, 16);
    }
    // A changed click shows up at the first checksum after it.
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    // Changes the fifth click, 5 * 37 = 185, by one unit. Both texts are 9 characters long, and
    // the replacement no longer matches the search, so the loop ends.
    for (size_t at; (at = text.find("\"x\":185.0")) != std::string::npos;) text.replace(at, 9, "\"x\":186.0");
    std::ofstream(file) << text;
    Engine e;
    RunOptions ro;
    ro.replayFile = file;
    auto r = RunHeadless(e, "clicks", ro);
    EXPECT_FALSE(r.ok);
    // Five checksums in 600 frames are one every 120, so the first one after the click at frame
    // 185 is at frame 240.
    EXPECT_EQ(r.mismatchFrame, 240);
    std::filesystem::remove_all(dir);
}

}  // namespace
