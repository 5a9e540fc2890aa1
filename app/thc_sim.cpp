// thc-sim: runs a scene headless with a fixed step and a seed, and prints one
// JSON line when it ends.
#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/input/Recorder.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/HeadlessRunner.h"
#include "engine/ui/EventSystem.h"
#include "game/level/LevelController.h"
#include "game/progress/ProfileCommandLine.h"
#include "game/shell/BuildOverrides.h"
#include "game/shell/GameInitializer.h"

int main(int argc, char** argv) {
    std::set<std::string> values = {"scene",    "seconds", "frames", "seed",
                                    "data-dir", "record",  "replay", "step"};
    values.insert(game::ProfileCommandLine::ValueOptions().begin(),
                  game::ProfileCommandLine::ValueOptions().end());
    std::set<std::string> switches = {"help"};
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
    if (!cl.ok() || cl.Has("help") || (!cl.Has("scene") && !cl.Has("replay") && !profileOptions)) {
        if (!cl.ok()) std::cerr << "thc-sim: " << cl.error() << "\n";
        std::cerr << "usage: thc-sim --scene NAME [--seconds T | --frames N] [--seed S] [--data-dir D]\n"
                     "               [--record FILE | --replay FILE] [--step DT]\n"
                     "               [--player NAME] [--difficulty normal|easy|hard] [--lang CODE]\n"
                     "               [--print-profile] [--text KEY [--param P]]\n"
                  << "               " << game::BuildOverrides::Usage() << "\n";
        return cl.Has("help") ? 0 : 2;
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
    if (ro.maxSeconds < 0 && ro.maxFrames < 0 && ro.replayFile.empty()) ro.maxSeconds = 10;

    engine::Engine engine(eo);
    // Recorded and injected clicks reach the interface and the world as a player's would.
    engine.AddModule(std::make_shared<engine::EventSystem>());
    game::GameInitializer::OnBeforeSceneLoadRuntimeMethod();
    if (profileOptions) {
        if (auto code = game::ProfileCommandLine::Run(cl, std::cout, std::cerr)) return *code;
        if (!cl.Has("scene") && !cl.Has("replay")) return 0;
    }
    std::string scene = cl.Get("scene");
    if (scene.empty() && !ro.replayFile.empty()) {
        std::string error;
        auto r = engine::InputReplayer::Open(ro.replayFile, error);
        if (!r) {
            std::cerr << "thc-sim: " << error << "\n";
            return 2;
        }
        scene = r->header().scene;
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
        nlohmann::ordered_json complete = level->ToJson();
        complete["wall_ms"] = line["wall_ms"];
        std::cout << complete.dump() << std::endl;
    }
    if (!res.ok) std::cerr << "thc-sim: " << res.error << "\n";
    return res.ok ? 0 : 1;
}
