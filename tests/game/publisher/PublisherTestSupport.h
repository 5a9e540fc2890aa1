#pragma once
// What the publisher tests share: an engine with a data folder of its own,
// the stand-in library chosen by path, frames stepped until the library's
// callbacks have come, and the lines its files hold.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Engine.h"
#include "game/publisher/AnalyticsClient.h"
#include "game/publisher/IGameEventHandler.h"
#include "game/publisher/MvController.h"
#include "game/publisher/NativeLibrary.h"
#include "support/ScratchDir.h"

namespace thc_test {

// The game's side as a test sees it: a level number and a difficulty of its
// choosing, and the information texts it was asked to show.
struct FakeGame : mvsdkInterface::IGameEventHandler {
    int level = 1;
    std::string difficulty = "NORMAL";
    bool debug = false;
    int reloads = 0;
    std::vector<std::string> infoTexts;
    bool isDebugBuild() const override { return debug; }
    void TryReloadScene() override { ++reloads; }
    void ShowInfoPanel(const std::string& text) override { infoTexts.push_back(text); }
    void PauseGameSet(bool) override {}
    int GetCurrentLevelNumber() override { return level; }
    int GetSettingIndex(int n) override {
        if (n > 100) return n - 100;
        if (n > 60) return n - 60;
        return (n - 1) / 10 + 1;
    }
    std::string GetDifficulty() override { return difficulty; }
};

// A made-up library whose answers the test gives by hand: it keeps the
// configuration's callbacks, shows every promotion and keeps its closed
// callback.
struct HandLibrary {
    int initializeCalls = 0;
    CConfig config{};
    std::vector<std::pair<CPromotionClosedCallback, void*>> shown;
    std::vector<uint8_t> types;
};
inline HandLibrary hand;

inline void UseHandLibrary() {
    static const CAppEventTrackerFunctions tracker{[](const char*, const CKeyValueParam*, uint32_t) {}};
    static const CPromotionFunctions promotions{
        [](const CPromotionEvent* e, CPromotionClosedCallback closed, void* data) -> uint32_t {
            hand.shown.emplace_back(closed, data);
            hand.types.push_back(e->type);
            return 1;
        }};
    hand = HandLibrary{};
    mvsdk::NativeLibrary::Use({[](const CConfig* c) {
                                   ++hand.initializeCalls;
                                   hand.config = *c;
                               },
                               [] { return &tracker; }, [] { return &promotions; }});
}

class PublisherTest : public ::testing::Test {
  protected:
    PublisherTest() : dir_("publisher"), engine_(Options(dir_)) {
        setenv(mvsdk::NativeLibrary::kPathVariable, THC_STUB_MARVOLYSDK, 1);
        unsetenv("MARVOLYSDK_STUB_PROMOTIONS");
        mvsdk::NativeLibrary::Forget();
        mvsdkInterface::MvController::ResetHooks();
        mvsdkInterface::AnalyticsClient::Reset();
    }
    ~PublisherTest() override {
        mvsdkInterface::MvController::ResetHooks();
        mvsdk::NativeLibrary::Forget();
        unsetenv(mvsdk::NativeLibrary::kPathVariable);
        unsetenv("MARVOLYSDK_STUB_PROMOTIONS");
    }

    // Frames of 1/60 s until done() holds, for two seconds of the wall clock
    // at most: the library answers from its own thread in its own time.
    bool StepUntil(const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            engine_.Step(1.0 / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_.Step(1.0 / 60);
    }

    // Every line of a file in the data folder, read as JSON.
    static std::vector<nlohmann::json> Lines(const std::string& file) {
        std::vector<nlohmann::json> lines;
        std::ifstream in(engine::App::persistentDataPath() / file);
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
    // The lines with an "event" field, as {event, params}.
    static std::vector<nlohmann::json> Events(const std::string& file) {
        std::vector<nlohmann::json> events;
        for (auto& line : Lines(file))
            if (line.contains("event")) events.push_back(line);
        return events;
    }
    static std::vector<nlohmann::json> Promotions() {
        std::vector<nlohmann::json> promotions;
        for (auto& line : Lines("publisher.jsonl"))
            if (line.contains("promotion")) promotions.push_back(line);
        return promotions;
    }

    ScratchDir dir_;
    engine::Engine engine_;

  private:
    static engine::EngineOptions Options(const ScratchDir& dir) {
        engine::EngineOptions o;
        o.dataDir = dir.path();
        return o;
    }
};

}  // namespace thc_test
