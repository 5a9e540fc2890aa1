// thc-sim: runs a scene headless with a fixed step and a seed, and prints one
// JSON line when it ends (and a second one when a level completed). A bot can
// play the level through the player's clicks, and --balance plays a list of
// levels with every bot over several seeds and prints the balance table.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/Recorder.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/HeadlessRunner.h"
#include "game/bot/BalanceTable.h"
#include "game/bot/BotPlayer.h"
#include "game/bot/GuestTally.h"
#include "game/bot/ScriptedRun.h"
#include "game/level/LevelController.h"
#include "game/progress/ProfileCommandLine.h"
#include "game/shell/BuildOverrides.h"
#include "game/shell/GameController.h"
#include "game/shell/SceneManager.h"

namespace {

// Game seconds a played level may take at most: its clock, closing time and
// the shop, with room to spare.
constexpr double kLevelSecondsCap = 1200;

const char* kUsage =
    "usage: thc-sim (--scene NAME | --level N) [--seconds T | --frames N] [--seed S] [--data-dir D]\n"
    "               [--bot expert|novice|idle] [--record FILE | --replay FILE] [--step DT]\n"
    "               [--player NAME] [--difficulty normal|easy|hard] [--lang CODE]\n"
    "               [--print-profile] [--text KEY [--param P]]\n"
    "       thc-sim --balance --levels 1-10,61 [--seeds 5] [--data-dir D]\n";

// One balance run in a process of its own, with a fresh profile in a data
// folder of its own, so that runs never see each other's upgrade money.
struct ChildRun {
    int level = 0;
    game::BotKind kind = game::BotKind::Idle;
    uint64_t seed = 0;
    std::filesystem::path data;
    FILE* pipe = nullptr;
    std::optional<int> stars;
};

void StartChild(const std::filesystem::path& root, ChildRun& run) {
    const std::string name = game::BotKindName(run.kind);
    run.data = root / ("level" + std::to_string(run.level) + "_" + name + "_" + std::to_string(run.seed));
    std::error_code ec;
    std::filesystem::remove_all(run.data, ec);
    std::filesystem::create_directories(run.data, ec);
    const std::string self = std::filesystem::read_symlink("/proc/self/exe", ec).string();
    const std::string command = "'" + self + "' --level " + std::to_string(run.level) + " --bot " + name +
                                " --seed " + std::to_string(run.seed) + " --data-dir '" + run.data.string() +
                                "' 2>/dev/null";
    run.pipe = ::popen(command.c_str(), "r");
}

void FinishChild(ChildRun& run) {
    if (run.pipe) {
        std::string out;
        char buffer[4096];
        while (size_t n = std::fread(buffer, 1, sizeof buffer, run.pipe)) out.append(buffer, n);
        ::pclose(run.pipe);
        run.pipe = nullptr;
        for (size_t start = 0; start < out.size();) {
            size_t end = out.find('\n', start);
            if (end == std::string::npos) end = out.size();
            auto line = nlohmann::json::parse(out.substr(start, end - start), nullptr, false);
            if (line.is_object() && line.value("level_complete", false))
                run.stars = line.value("star_count", 0);
            start = end + 1;
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(run.data, ec);
}

// Plays every run, a few processes at a time.
std::vector<ChildRun> RunAll(const std::filesystem::path& root, const std::vector<int>& levels, int seeds) {
    std::vector<ChildRun> runs;
    for (int level : levels)
        for (game::BotKind kind : game::BalanceTable::kKinds)
            for (int s = 1; s <= seeds; ++s) runs.push_back({level, kind, static_cast<uint64_t>(s)});
    const size_t atOnce = std::clamp<size_t>(std::thread::hardware_concurrency() / 2, 1, 8);
    for (size_t first = 0; first < runs.size(); first += atOnce) {
        const size_t last = std::min(runs.size(), first + atOnce);
        for (size_t i = first; i < last; ++i) StartChild(root, runs[i]);
        for (size_t i = first; i < last; ++i) FinishChild(runs[i]);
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
    const int seeds = static_cast<int>(cl.GetNumber("seeds").value_or(5));
    if (seeds < 1) {
        std::cerr << "thc-sim: --seeds must be at least 1\n";
        return 2;
    }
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

}  // namespace

int main(int argc, char** argv) {
    std::set<std::string> values = {"scene",    "level",  "bot",    "seconds", "frames", "seed",
                                    "data-dir", "record", "replay", "step",    "levels", "seeds"};
    values.insert(game::ProfileCommandLine::ValueOptions().begin(),
                  game::ProfileCommandLine::ValueOptions().end());
    std::set<std::string> switches = {"help", "balance"};
    switches.insert(game::ProfileCommandLine::Switches().begin(), game::ProfileCommandLine::Switches().end());
    values.insert(game::BuildOverrides::ValueOptions().begin(), game::BuildOverrides::ValueOptions().end());
    switches.insert(game::BuildOverrides::Switches().begin(), game::BuildOverrides::Switches().end());
    engine::CommandLine cl(argc, argv, values, switches);
    std::string buildError;
    if (cl.ok() && !game::BuildOverrides::FromCommandLine(cl, buildError)) {
        std::cerr << "thc-sim: " << buildError << "\n";
        return 2;
    }
    const bool profileOptions = game::ProfileCommandLine::Present(cl);
    const bool runs = cl.Has("scene") || cl.Has("level") || cl.Has("replay");
    if (!cl.ok() || cl.Has("help") || (!runs && !profileOptions && !cl.Has("balance"))) {
        if (!cl.ok()) std::cerr << "thc-sim: " << cl.error() << "\n";
        std::cerr << kUsage << "               " << game::BuildOverrides::Usage() << "\n";
        return cl.Has("help") ? 0 : 2;
    }
    if (cl.Has("balance")) return Balance(cl);

    std::optional<game::BotKind> botKind;
    if (cl.Has("bot") && !(botKind = game::ParseBotKind(cl.Get("bot")))) {
        std::cerr << "thc-sim: unknown bot '" << cl.Get("bot") << "' (expert, novice or idle)\n";
        return 2;
    }
    std::string scene = cl.Get("scene");
    if (cl.Has("level")) {
        auto n = cl.GetNumber("level");
        if (!n || *n < 1) {
            std::cerr << "thc-sim: --level needs a level number\n";
            return 2;
        }
        scene = "level_" + std::to_string(static_cast<int>(*n));
    }

    engine::EngineOptions eo;
    eo.dataDir = cl.Get("data-dir");
    engine::RunOptions ro;
    if (auto s = cl.GetNumber("seed")) ro.seed = static_cast<uint64_t>(*s);
    eo.seed = ro.seed;
    if (auto s = cl.GetNumber("seconds")) ro.maxSeconds = *s;
    if (auto f = cl.GetNumber("frames")) ro.maxFrames = static_cast<int64_t>(*f);
    if (auto st = cl.GetNumber("step")) ro.step = *st;
    ro.recordFile = cl.Get("record");
    ro.replayFile = cl.Get("replay");
    // A played level runs to its result.
    const bool toTheEnd = botKind || cl.Has("level");
    if (ro.maxSeconds < 0 && ro.maxFrames < 0 && ro.replayFile.empty())
        ro.maxSeconds = toTheEnd ? kLevelSecondsCap : 10;

    engine::Engine engine(eo);
    game::PrepareScriptedRun(engine, true);
    if (profileOptions) {
        if (auto code = game::ProfileCommandLine::Run(cl, std::cout, std::cerr)) return *code;
        if (!runs) return 0;
    }
    if (scene.empty() && !ro.replayFile.empty()) {
        std::string error;
        auto r = engine::InputReplayer::Open(ro.replayFile, error);
        if (!r) {
            std::cerr << "thc-sim: " << error << "\n";
            return 2;
        }
        scene = r->header().scene;
    }
    // A level scene's number is the level's number, as when the map opens it.
    if (scene.rfind("level_", 0) == 0)
        if (int n = game::SceneManager::LevelNumberIn(scene, 6); n > 0)
            game::GameController::CurrentLevelNumber = n;
    // A level started on its own skips the main menu, which sets the
    // publisher's layer up in that edition.
    if (scene.rfind("level_", 0) == 0 && game::GameController::IsTypeActive(game::BUILDS_TYPE::MARVOLY))
        game::GameController::InitMvController();
    std::unique_ptr<game::BotPlayer> bot;
    // A recording holds the clicks of the bot that played it.
    if (botKind && ro.replayFile.empty()) {
        // The bot's generator is its own; the seed only makes its runs repeatable.
        bot = std::make_unique<game::BotPlayer>(*botKind, ro.seed);
        ro.beforeFrame = [&bot] { bot->BeforeFrame(); };
    }
    ro.stopWhen = [] { return game::LevelController::LastOutcome.has_value(); };
    engine::RunResult res = engine::RunHeadless(engine, scene, ro);
    if (!res.ok && res.frames == 0) {
        std::cerr << "thc-sim: " << res.error << "\n";
        return 2;
    }
    nlohmann::json line = {{"scene", scene},
                           {"frames", res.frames},
                           {"sim_seconds", res.simSeconds},
                           {"wall_ms", static_cast<int64_t>(res.wallMs + 0.5)}};
    if (!ro.replayFile.empty()) {
        line["replay_ok"] = res.ok;
        line["checksums"] = res.checksumsCompared;
        if (res.mismatchFrame >= 0) line["first_mismatch_frame"] = res.mismatchFrame;
    }
    std::cout << line.dump() << std::endl;
    if (const auto& level = game::LevelController::LastOutcome) {
        // Nothing of the wall clock here: the same seed gives the same line.
        nlohmann::ordered_json complete = level->ToJson();
        game::GuestTally guests;
        if (engine::Scene* played = engine::SceneManager::ActiveScene())
            guests = game::GuestTally::Of(*played);
        complete["bot"] = botKind ? game::BotKindName(*botKind) : "none";
        complete["served"] = guests.served;
        complete["lost"] = guests.lost;
        std::cout << complete.dump() << std::endl;
    } else if (toTheEnd) {
        std::cerr << "thc-sim: the level did not reach its result in " << res.simSeconds << " s\n";
        return 1;
    }
    if (!res.ok) std::cerr << "thc-sim: " << res.error << "\n";
    return res.ok ? 0 : 1;
}
