#pragma once
// Runs the engine without a window: a fixed frame step, as fast as the
// machine allows, until a frame or time limit, a quit, or a condition.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Engine.h"

namespace engine {

struct RunOptions {
    double step = 1.0 / 60.0;
    uint64_t seed = 1;
    int64_t maxFrames = -1;             // -1: no limit
    double maxSeconds = -1;             // simulated seconds; -1: no limit
    std::string recordFile;             // write a recording
    std::string replayFile;             // replay a recording and compare checksums
    std::function<bool()> stopWhen;     // checked after every frame
    std::function<void()> beforeFrame;  // e.g. a bot injecting input
    std::function<void()> afterFrame;   // e.g. watching what the frame did
    // The start of a recording: the game booted as at start-up, or a scene
    // that the game's scene changer moves to after the first one. RunHeadless
    // only writes them; the caller prepares the run.
    bool boot = false;
    std::string then;
};

struct RunResult {
    int64_t frames = 0;
    double simSeconds = 0;
    double wallMs = 0;
    bool ok = true;
    std::string error;
    int64_t mismatchFrame = -1;
    size_t checksumsCompared = 0;
};

RunResult RunHeadless(Engine& engine, const std::string& scene, const RunOptions& options);

}  // namespace engine
