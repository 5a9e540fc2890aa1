// The log file keeps this run's and the previous run's messages.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "game/shell/AndroidLogger.h"
#include "game/shell/GameInitializer.h"

namespace {

namespace fs = std::filesystem;

// Both the path and its contents depend only on the process id, so each call in one process gives
// the same directory. That is why it is emptied first: files left by an earlier test would
// otherwise count as a previous run.
fs::path FreshDir() {
    auto d = fs::temp_directory_path() / ("thc_logger_" + std::to_string(::getpid()));
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}

// One call stands for one whole run of the program: the engine lives only until the function
// returns, so the next call on the same directory starts anew and finds the files this one left.
void RunOnce(const fs::path& dir, const std::string& message) {
    engine::EngineOptions o;
    o.dataDir = dir;
    engine::Engine e(o);
    game::GameInitializer::AddObject<game::AndroidLogger>();
    engine::Log::Warning(message);
    e.Step(1.0 / 60);
}

// Three runs are the least that show a log being dropped: the third becomes Log.txt, the second
// oldLog.txt, and the first must be gone.
TEST(AndroidLoggerTest, TwoStartsKeepExactlyTheNewAndThePreviousLog) {
    auto dir = FreshDir();
    RunOnce(dir, "first run");
    RunOnce(dir, "second run");
    RunOnce(dir, "third run");
    std::vector<std::string> files;
    for (auto& f : fs::directory_iterator(dir))
        if (f.path().extension() == ".txt") files.push_back(f.path().filename().string());
    // A directory iterator gives no fixed order; sorted, the capital L puts Log.txt before
    // oldLog.txt.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"Log.txt", "oldLog.txt"}));
    auto now = engine::ReadFile(dir / "Log.txt").value_or("");
    auto old = engine::ReadFile(dir / "oldLog.txt").value_or("");
    // The message is its own first line; the stack text follows on the next lines.
    EXPECT_EQ(now.rfind("third run\n", 0), 0u) << now;
    EXPECT_EQ(old.rfind("second run\n", 0), 0u) << old;
    EXPECT_EQ(now.find("second run"), std::string::npos);
    fs::remove_all(dir);
}

TEST(AndroidLoggerTest, InfoLinesHaveAnEmptyStackLine) {
    auto dir = FreshDir();
    {
        engine::EngineOptions o;
        o.dataDir = dir;
        engine::Engine e(o);
        game::GameInitializer::AddObject<game::AndroidLogger>();
        engine::Log::Info("Oven StopWorking");
        engine::Log::Info("Oven AddCountTo ");
    }
    // Read after the engine's scope has closed. Each entry is the message, a newline, an empty
    // stack text and another newline, and the trailing space of the second message must survive.
    EXPECT_EQ(engine::ReadFile(dir / "Log.txt").value_or(""), "Oven StopWorking\n\nOven AddCountTo \n\n");
    fs::remove_all(dir);
}

}  // namespace

TEST(AndroidLoggerTest, ALongRunKeepsItsLogFilesBounded) {
    auto dir = FreshDir();
    {
        engine::EngineOptions o;
        o.dataDir = dir;
        engine::Engine e(o);
        game::GameInitializer::AddObject<game::AndroidLogger>();
        e.Step(1.0 / 60);
        engine::Log::SetConsoleEnabled(false);
        const std::string line(1000, 'x');
        // Each entry takes 1002 bytes, the line and its two newlines. Three times the limit is
        // more than both files may hold together, so older entries have to go.
        for (size_t written = 0; written < 3 * game::AndroidLogger::kMaxBytes; written += line.size() + 2)
            engine::Log::Info(line);
        engine::Log::Info("last line");
        // Switched back on for the tests that run later in this process.
        engine::Log::SetConsoleEnabled(true);
    }
    const fs::path& logs = dir;
    for (const char* name : {"Log.txt", "oldLog.txt"}) {
        ASSERT_TRUE(fs::exists(logs / name)) << name;
        // The 2000 spare bytes leave room for an entry that crosses the limit.
        EXPECT_LE(fs::file_size(logs / name), game::AndroidLogger::kMaxBytes + 2000) << name;
    }
    EXPECT_NE(engine::ReadFile(logs / "Log.txt").value_or("").find("last line"), std::string::npos);
    fs::remove_all(dir);
}
