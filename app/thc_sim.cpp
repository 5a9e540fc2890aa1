// thc-sim: runs the game headless with a fixed step and a seed, and prints
// one JSON line when it ends (and one per level completed). It boots the game
// as at start-up (--boot), or opens one scene or level; scripted input drives
// it, its happenings and objects can be printed; a bot can play a level
// through the player's clicks, and --balance plays a list of levels with
// every bot over several seeds and prints the balance table.
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <deque>
#include <filesystem>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <thread>

#include "app/GameOptions.h"
#include "app/GameWatch.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/Recorder.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/HeadlessRunner.h"
#include "engine/platform/Session.h"
#include "engine/render/Screen.h"
#include "game/bot/BalanceTable.h"
#include "game/bot/BotPlayer.h"
#include "game/bot/ScriptedRun.h"
#include "game/common/LevelNumbers.h"
#include "game/progress/ProfileCommandLine.h"
#include "game/shell/BuildOverrides.h"
#include "game/shell/GameController.h"
#include "game/shell/GameInitializer.h"
#include "game/shell/SceneManager.h"

extern char** environ;

namespace {

using engine::ValueKind;

// Game seconds a played level may take at most: its clock, closing time and
// the shop, with room to spare.
constexpr double kLevelSecondsCap = 1200;
// The engine clamps a frame to a third of a second.
constexpr double kMaxStep = 1.0 / 3.0;

const char* kUsage =
    "usage: thc-sim (--boot | --scene NAME | --level N | --replay FILE) [--seconds T | --frames N]\n"
    "               [--seed S] [--data-dir D] [--step DT] [--size WxH] [--verbose]\n"
    "               [--input FILE] [--events] [--dump PATH]... [--record FILE]\n"
    "               [--bot expert|novice|idle|masher] [--player NAME] [--difficulty normal|easy|hard]\n"
    "               [--lang CODE] [--print-profile] [--text KEY [--param P]]\n"
    "       thc-sim --balance --levels 1-10,61 [--seeds 5] [--data-dir D]\n";

std::vector<engine::OptionSpec> Options() {
    std::vector<engine::OptionSpec> o = app::CommonOptions();
    const std::vector<engine::OptionSpec> own = {
        {"boot", {}},
        {"frames", {ValueKind::Integer}, 1, 1e9},
        {"step", {ValueKind::Positive}, 0, kMaxStep},
        {"bot", {ValueKind::NonEmpty}},
        {"record", {ValueKind::NonEmpty}},
        {"replay", {ValueKind::NonEmpty}},
        {"balance", {}},
        {"levels", {ValueKind::NonEmpty}},
        {"seeds", {ValueKind::Integer}, 1, 1000},
    };
    o.insert(o.end(), own.begin(), own.end());
    for (auto& option : engine::CommandLine::Texts(game::ProfileCommandLine::ValueOptions()))
        o.push_back(option);
    for (auto& option : engine::CommandLine::Switches(game::ProfileCommandLine::Switches()))
        o.push_back(option);
    return o;
}

// One balance run in a process of its own, with a fresh profile in a data
// folder of its own, so that runs never see each other's upgrade money.
struct ChildRun {
    int level = 0;
    game::BotKind kind = game::BotKind::Idle;
    uint64_t seed = 0;
    std::filesystem::path data;
    pid_t pid = -1;
    int out = -1;  // the read end of the child's standard output
    std::string text;
    std::optional<int> stars;
};

// Starts the child with an argument vector: nothing in it passes a shell.
bool StartChild(const std::filesystem::path& root, ChildRun& run) {
    const std::string name = game::BotKindName(run.kind);
    run.data = root / ("level" + std::to_string(run.level) + "_" + name + "_" + std::to_string(run.seed));
    std::error_code ec;
    std::filesystem::remove_all(run.data, ec);
    std::filesystem::create_directories(run.data, ec);
    const std::string self = std::filesystem::read_symlink("/proc/self/exe", ec).string();
    std::vector<std::string> args = {self,
                                     "--level",
                                     std::to_string(run.level),
                                     "--bot",
                                     name,
                                     "--seed",
                                     std::to_string(run.seed),
                                     "--data-dir",
                                     run.data.string()};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int spawned = ::posix_spawn(&run.pid, self.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    if (spawned != 0) {
        ::close(pipeFds[0]);
        std::cerr << "thc-sim: cannot start a run: " << std::strerror(spawned) << "\n";
        return false;
    }
    run.out = pipeFds[0];
    return true;
}

void FinishChild(ChildRun& run) {
    ::close(run.out);
    run.out = -1;
    int status = 0;
    while (::waitpid(run.pid, &status, 0) < 0 && errno == EINTR) {
    }
    for (size_t start = 0; start < run.text.size();) {
        size_t end = run.text.find('\n', start);
        if (end == std::string::npos) end = run.text.size();
        auto line = nlohmann::json::parse(run.text.substr(start, end - start), nullptr, false);
        if (line.is_object() && line.value("level_complete", false)) run.stars = line.value("star_count", 0);
        start = end + 1;
    }
    std::error_code ec;
    std::filesystem::remove_all(run.data, ec);
}

// Plays every run, on every core: a new run starts as soon as any run ends.
std::vector<ChildRun> RunAll(const std::filesystem::path& root, const std::vector<int>& levels, int seeds) {
    std::vector<ChildRun> runs;
    for (int level : levels)
        for (game::BotKind kind : game::BalanceTable::kKinds)
            for (int s = 1; s <= seeds; ++s) runs.push_back({level, kind, static_cast<uint64_t>(s)});
    const size_t atOnce = std::max(1u, std::thread::hardware_concurrency());
    std::deque<ChildRun*> waiting;
    for (ChildRun& r : runs) waiting.push_back(&r);
    std::vector<ChildRun*> running;
    while (!waiting.empty() || !running.empty()) {
        while (!waiting.empty() && running.size() < atOnce) {
            ChildRun* r = waiting.front();
            waiting.pop_front();
            if (StartChild(root, *r)) running.push_back(r);
        }
        std::vector<pollfd> fds;
        for (ChildRun* r : running) fds.push_back({r->out, POLLIN, 0});
        if (::poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR) break;
        for (size_t i = 0; i < fds.size(); ++i) {
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            char buffer[4096];
            const ssize_t n = ::read(running[i]->out, buffer, sizeof buffer);
            if (n > 0) {
                running[i]->text.append(buffer, static_cast<size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                FinishChild(*running[i]);
                running[i] = nullptr;
            }
        }
        std::erase(running, nullptr);
    }
    return runs;
}

int Balance(const engine::CommandLine& cl) {
    std::string error;
    std::vector<int> levels = game::ParseLevelList(cl.Get("levels"), error);
    if (levels.empty()) {
        std::cerr << "thc-sim: --levels: " << error << "\n";
        return 2;
    }
    for (int level : levels)
        if (!engine::SceneManager::Exists(game::LevelNumbers::SceneName(level))) {
            std::cerr << "thc-sim: --levels: there is no level " << level << " (the levels are "
                      << app::ShippedLevels() << ")\n";
            return 2;
        }
    const int seeds = static_cast<int>(cl.GetInteger("seeds", 5));
    std::error_code ec;
    const std::filesystem::path base = cl.Has("data-dir") ? std::filesystem::path(cl.Get("data-dir"))
                                                          : std::filesystem::temp_directory_path();
    const std::filesystem::path root = base / ("thc_balance_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root, ec);
    const std::vector<ChildRun> runs = RunAll(root, levels, seeds);
    game::BalanceTable table(seeds);
    table.Play(levels, [&runs](int level, game::BotKind kind, uint64_t seed) {
        for (const ChildRun& r : runs)
            if (r.level == level && r.kind == kind && r.seed == seed) return r.stars;
        return std::optional<int>();
    });
    std::filesystem::remove_all(root, ec);
    return table.Print(std::cout) ? 0 : 1;
}

// What a run starts from: the first scene it loads, and whether the game
// boots as at start-up or moves on to a level through its scene changer.
struct Start {
    std::string scene;
    bool boot = false;
    std::string then;
};

}  // namespace

// An exception that reaches here is a fault: the run stops with its message.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
    const std::string usage = std::string(kUsage) + "               " + game::BuildOverrides::Usage() + "\n";
    const app::Program program{"thc-sim", usage.c_str()};
    auto Usage = [&program](const std::string& error) { return app::Usage(program, error); };
    engine::CommandLine cl(argc, argv, Options());
    app::CommonChoices common;
    if (auto code = app::ReadCommon(program, cl, common)) return *code;
    std::string error;
    const bool profileOptions = game::ProfileCommandLine::Present(cl);
    const int starts = cl.Has("boot") + !common.scene.empty() + cl.Has("replay");
    if (starts > 1) return Usage("--boot, --scene, --level and --replay each choose the start: give one");
    if (cl.Has("balance")) {
        if (starts > 0 || profileOptions) return Usage("--balance plays its own runs");
        return Balance(cl);
    }
    if (cl.Has("levels") || cl.Has("seeds")) return Usage("--levels and --seeds go with --balance");
    if (starts == 0 && !profileOptions) return Usage("");
    if (cl.Has("seconds") && cl.Has("frames")) return Usage("--seconds and --frames cannot be used together");
    if (cl.Has("replay") && (cl.Has("input") || cl.Has("bot") || cl.Has("step") || cl.Has("seed")))
        return Usage("--replay plays the recording's own input, step and seed");

    std::optional<game::BotKind> botKind;
    if (cl.Has("bot") && !(botKind = game::ParseBotKind(cl.Get("bot"))))
        return Usage("unknown bot '" + cl.Get("bot") + "' (expert, novice, idle or masher)");

    engine::RunOptions ro;
    ro.seed = common.seed;
    ro.maxSeconds = cl.GetNumber("seconds", -1);
    ro.maxFrames = cl.GetInteger("frames", -1);
    ro.step = cl.GetNumber("step", ro.step);
    ro.recordFile = cl.Get("record");
    ro.replayFile = cl.Get("replay");

    Start start;
    if (cl.Has("boot")) {
        start = {game::GameInitializer::FirstScene(), true, ""};
    } else if (common.level > 0) {
        // A level comes up behind the loading scene, as when the map opens it.
        start = {"empty", false, common.scene};
    } else if (!common.scene.empty()) {
        start.scene = common.scene;
    } else if (!ro.replayFile.empty()) {
        auto r = engine::InputReplayer::Open(ro.replayFile, error);
        if (!r) return Usage(error);
        const engine::RecordingHeader& h = r->header();
        if (!app::CheckSceneName(h.scene, error) || (!h.then.empty() && !app::CheckSceneName(h.then, error)))
            return Usage(ro.replayFile + ": " + error);
        if (!(h.step > 0 && h.step <= kMaxStep))
            return Usage(ro.replayFile + ": the frame step is out of range");
        start = {h.scene, h.boot, h.then};
    }
    ro.boot = start.boot;
    ro.then = start.then;
    // A played level runs to its result; a booted game runs as long as asked.
    const bool toTheEnd = (botKind || common.level > 0) && !start.boot;
    if (ro.maxSeconds < 0 && ro.maxFrames < 0 && ro.replayFile.empty())
        ro.maxSeconds = toTheEnd ? kLevelSecondsCap : 10;

    engine::EngineOptions eo;
    eo.dataDir = common.dataDir;
    eo.seed = ro.seed;
    auto engine = std::make_unique<engine::Engine>(eo);
    engine::Screen::headless().SetSize(common.width, common.height);
    // Booted, the game's shops wait for the player's (or the script's) click.
    game::PrepareScriptedRun(*engine, !start.boot);
    if (profileOptions) {
        if (auto code = game::ProfileCommandLine::Run(cl, std::cout, std::cerr)) return *code;
        if (starts == 0) return 0;
    }
    auto session = engine::Session::Open(app::SessionChoices(cl), std::cout, error);
    if (!session) return Usage(error);

    if (!start.then.empty()) game::SceneManager::Instance->MoveToScene(start.then, false);
    // A level scene opened by name still knows its number.
    if (const int n = game::LevelNumbers::NumberOfScene(start.scene); n > 0)
        game::GameController::CurrentLevelNumber = n;
    // A level started on its own skips the main menu, which sets the
    // publisher's layer up in that edition.
    const std::string& opened = start.then.empty() ? start.scene : start.then;
    if (!start.boot && game::LevelNumbers::NumberOfScene(opened) > 0 &&
        game::GameController::IsTypeActive(game::BUILDS_TYPE::MARVOLY))
        game::GameController::InitMvController();

    std::unique_ptr<game::BotPlayer> bot;
    // A recording holds the clicks of the bot that played it.
    if (botKind && ro.replayFile.empty()) {
        // The bot's generator is its own; the seed only makes its runs repeatable.
        bot = std::make_unique<game::BotPlayer>(*botKind, ro.seed);
        ro.beforeFrame = [&bot] { bot->BeforeFrame(); };
    }
    app::GameWatch watch(botKind ? game::BotKindName(*botKind) : "none", session->events());
    ro.afterFrame = [&watch] { watch.AfterFrame(); };
    // A scene or level run ends with its level's result; a booted game plays on.
    if (!start.boot) ro.stopWhen = [&watch] { return !watch.results().empty(); };
    session->Attach(ro);
    engine::RunResult res = engine::RunHeadless(*engine, start.scene, ro);
    if (!session->failure().empty()) {
        std::cerr << "thc-sim: " << session->failure() << "\n";
        return 2;
    }
    if (!res.ok && res.frames == 0) {
        std::cerr << "thc-sim: " << res.error << "\n";
        return 2;
    }
    session->Finish();
    // The game ends as at quit, saving what it keeps, while the events still listen.
    engine.reset();
    nlohmann::json line = {{"scene", start.then.empty() ? start.scene : start.then},
                           {"frames", res.frames},
                           {"sim_seconds", res.simSeconds},
                           {"wall_ms", static_cast<int64_t>(res.wallMs + 0.5)}};
    if (!ro.replayFile.empty()) {
        line["replay_ok"] = res.ok;
        line["checksums"] = res.checksumsCompared;
        if (res.mismatchFrame >= 0) line["first_mismatch_frame"] = res.mismatchFrame;
    }
    std::cout << line.dump() << std::endl;
    if (!session->events())
        for (const auto& complete : watch.results()) std::cout << complete.dump() << std::endl;
    if (watch.results().empty() && toTheEnd) {
        std::cerr << "thc-sim: the level did not reach its result in " << res.simSeconds << " s\n";
        return 1;
    }
    if (!res.ok) std::cerr << "thc-sim: " << res.error << "\n";
    return res.ok ? 0 : 1;
}
