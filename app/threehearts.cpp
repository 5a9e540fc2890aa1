// threehearts: the game. Starts as the game does (the start-up hook, then the
// first scene), or opens the chosen scene, or with --level N level N through
// the loading scene, as the map would; with --headless it draws offscreen, for
// a fixed time, into screenshots, and can be driven and watched like thc-sim.
// With --bot a level plays itself through the bot's clicks, frame for frame
// as thc-sim plays it (a fixed step, paced to real time, --speed K times as
// fast in the window), and prints the same "level_complete" line.
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/GameOptions.h"
#include "app/GameWatch.h"
#include "engine/platform/Session.h"
#include "engine/platform/sdlApp.h"
#include "game/bot/BotPlayer.h"
#include "game/bot/ScriptedRun.h"
#include "game/common/LevelNumbers.h"
#include "game/screen/CScreenResolutionController.h"
#include "game/shell/BuildOverrides.h"
#include "game/shell/GameController.h"
#include "game/shell/GameInitializer.h"
#include "game/shell/SceneManager.h"

namespace {

using engine::ValueKind;

const char* kUsage =
    "usage: threehearts [--scene NAME | --level N] [--seconds T] [--seed S] [--data-dir D] [--size WxH]\n"
    "                   [--fullscreen] [--timings] [--verbose] [--help] [--version]\n"
    "                   [--headless [--screenshot FILE.png]\n"
    "                   [--bot expert|novice|idle|masher [--speed K]]\n"
    "                   [--screenshot-at T FILE.png]... [--input FILE] [--events] [--dump PATH]...]\n";

}  // namespace

int main(int argc, char** argv) {
    std::vector<engine::OptionSpec> options = app::CommonOptions();
    options.push_back({"headless", {}});
    options.push_back({"fullscreen", {}});
    options.push_back({"screenshot", {ValueKind::Png}});
    options.push_back({"screenshot-at", {ValueKind::NonNegative, ValueKind::Png}, 0, app::kMaxSeconds, true});
    options.push_back({"bot", {ValueKind::NonEmpty}});
    options.push_back({"speed", {ValueKind::Integer}, 1, 100});
    options.push_back({"timings", {}});
    const std::string usage =
        std::string(kUsage) + "                   " + game::BuildOverrides::Usage() + "\n";
    const app::Program program{"threehearts", usage.c_str()};
    auto Usage = [&program](const std::string& error) { return app::Usage(program, error); };
    engine::CommandLine cl(argc, argv, options);
    app::CommonChoices common;
    if (auto code = app::ReadCommon(program, cl, common)) return *code;
    std::string error;

    engine::AppOptions o;
    o.scene = common.scene.empty() ? game::GameInitializer::FirstScene() : common.scene;
    o.seconds = cl.GetNumber("seconds", -1);
    o.seed = common.seed;
    o.dataDir = common.dataDir;
    o.width = common.width;
    o.height = common.height;
    o.headless = cl.Has("headless");
    o.fullScreen = cl.Has("fullscreen");
    o.printTimings = cl.Has("timings");
    // The window follows the player's stored choice and the monitor, unless
    // the command line asked for a size or full screen; headless, the screen
    // is the asked size.
    using WindowChoice = game::CScreenResolutionController::WindowChoice;
    game::CScreenResolutionController::Choice = o.headless                       ? WindowChoice::None
                                                : cl.Has("size") || o.fullScreen ? WindowChoice::CommandLine
                                                                                 : WindowChoice::Game;
    o.screenshot = cl.Get("screenshot");
    for (const auto& values : cl.GetAll("screenshot-at")) {
        const double at = std::stod(values[0]);
        if (at > (o.seconds >= 0 ? o.seconds : 2))
            return Usage("--screenshot-at " + values[0] + " is after the end of the run (--seconds)");
        o.screenshotsAt.emplace_back(at, values[1]);
    }
    for (const char* headlessOnly : {"screenshot-at", "input", "events", "dump"})
        if (cl.Has(headlessOnly) && !o.headless)
            return Usage(std::string("--") + headlessOnly + " needs --headless");

    std::optional<game::BotKind> botKind;
    if (cl.Has("bot") && !(botKind = game::ParseBotKind(cl.Get("bot"))))
        return Usage("unknown bot '" + cl.Get("bot") + "' (expert, novice, idle or masher)");
    if (botKind && common.level <= 0) return Usage("--bot plays a level: give --level N");
    if (cl.Has("speed") && !botKind) return Usage("--speed goes with --bot");
    if (o.printTimings && o.headless) return Usage("--timings times the window: not with --headless");
    // The bot's generator is its own; the seed only makes its runs repeatable.
    std::unique_ptr<game::BotPlayer> bot =
        botKind ? std::make_unique<game::BotPlayer>(*botKind, common.seed) : nullptr;
    const std::string watchedBot = botKind ? game::BotKindName(*botKind) : "none";

    // A level goes through the scene changer from an empty start, so that it
    // comes up behind the loading scene exactly as when it is chosen on the map.
    const int level = common.level;
    if (level > 0) o.scene = "empty";
    const std::string scene = o.scene;
    o.beforeFirstScene = [level, scene, &bot] {
        game::GameInitializer::OnBeforeSceneLoadRuntimeMethod();
        // As in thc-sim: the shop in front of the level closes by its play
        // button and the level's opening dialog is tapped through.
        if (bot) game::CloseShopsAndDialogsByThemselves();
        if (level > 0 && game::SceneManager::Instance) {
            game::SceneManager::Instance->MoveToScene(game::LevelNumbers::SceneName(level), false);
        } else if (const int n = game::LevelNumbers::NumberOfScene(scene); n > 0) {
            // A level scene opened by name still shows its own number.
            game::GameController::CurrentLevelNumber = n;
        }
    };

    const engine::SessionOptions so = app::SessionChoices(cl);
    std::unique_ptr<engine::Session> session;
    std::unique_ptr<app::GameWatch> watch;
    o.driveHeadless = [&](engine::RunOptions& ro) {
        session = engine::Session::Open(so, std::cout, error);
        if (!session) {
            std::cerr << "threehearts: " << error << "\n";
            return false;
        }
        watch = std::make_unique<app::GameWatch>(watchedBot, session->events());
        if (bot) {
            auto before = std::move(ro.beforeFrame);
            ro.beforeFrame = [&bot, before] {
                if (before) before();
                bot->BeforeFrame();
            };
        }
        auto after = std::move(ro.afterFrame);
        ro.afterFrame = [&watch, after] {
            if (after) after();
            watch->AfterFrame();
        };
        session->Attach(ro);
        return true;
    };
    o.headlessEnded = [&](const engine::RunResult&) {
        if (!session->failure().empty()) {
            std::cerr << "threehearts: " << session->failure() << "\n";
            return 2;
        }
        session->Finish();
        if (!session->events())
            for (const auto& complete : watch->results()) std::cout << complete.dump() << std::endl;
        return 0;
    };
    // In the window the bot plays at the headless step; its result line is
    // printed as the level ends, and the window stays for the player to close.
    std::unique_ptr<app::GameWatch> windowWatch;
    size_t printed = 0;
    if (bot && !o.headless) {
        windowWatch = std::make_unique<app::GameWatch>(watchedBot, nullptr);
        o.fixedStep = engine::RunOptions{}.step;
        o.speed = static_cast<int>(cl.GetInteger("speed", 1));
        o.beforeFrame = [&bot] { bot->BeforeFrame(); };
        o.afterFrame = [&windowWatch, &printed] {
            windowWatch->AfterFrame();
            for (; printed < windowWatch->results().size(); ++printed)
                std::cout << windowWatch->results()[printed].dump() << std::endl;
        };
    }
    return engine::RunApp(o);
}
