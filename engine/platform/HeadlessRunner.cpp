/*
 * Prepares a run, steps the engine at a fixed step until something ends it, and reports how it
 * went. A replay supplies its own step and seed, and its checksums are compared after each frame;
 * a recording stores the step and seed really used. Failures before the loop return early with ok
 * false and the frame counts still zero.
 */
#include "engine/platform/HeadlessRunner.h"

#include <chrono>
#include <memory>
#include <optional>

#include "engine/core/App.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Recorder.h"

namespace engine {

RunResult RunHeadless(Engine& engine, const std::string& scene, const RunOptions& options) {
    RunResult result;
    auto wallStart = std::chrono::steady_clock::now();
    double step = options.step;
    std::optional<InputReplayer> replayer;
    if (!options.replayFile.empty()) {
        replayer = InputReplayer::Open(options.replayFile, result.error);
        if (!replayer) {
            result.ok = false;
            return result;
        }
        step = replayer->header().step;
    }
    // The seed is part of a recording: the run starts from it.
    uint64_t seed = replayer ? replayer->header().seed : options.seed;
    // Seeding comes before the scene loads, so that random numbers drawn while loading follow from
    // the seed as well.
    Random::InitState(seed);
    if (!engine.LoadSceneNow(scene)) {
        result.ok = false;
        result.error = engine.lastLoadError();
        return result;
    }
    std::unique_ptr<InputRecorder> recorder;
    if (!options.recordFile.empty()) {
        RecordingHeader h;
        h.scene = scene;
        h.step = step;
        h.seed = seed;
        h.boot = options.boot;
        h.then = options.then;
        recorder = std::make_unique<InputRecorder>(options.recordFile, h);
        if (!recorder->ok()) {
            result.ok = false;
            result.error = "cannot write " + options.recordFile;
            return result;
        }
    }
    int64_t frames = 0;
    double sim = 0;
    for (;;) {
        if (options.maxFrames >= 0 && frames >= options.maxFrames) break;
        // Half a step of slack absorbs the rounding in the summed time. With a step of 1/60 and a
        // limit of 1 second, 59 frames give about 0.992 and go on, 60 give about 1.008 and stop.
        if (options.maxSeconds >= 0 && sim + step * 0.5 > options.maxSeconds) break;
        if (App::quitRequested()) break;
        // Taken before Step, so the recorder and the replayer get the same number before and after
        // the frame.
        int64_t frame = Time::frameCount() + 1;
        if (replayer) replayer->BeforeFrame(frame);
        if (options.beforeFrame) options.beforeFrame();
        engine.Step(step);
        ++frames;
        sim += step;
        if (options.afterFrame) options.afterFrame();
        auto checksum = [&engine] { return engine.StateChecksum(); };
        if (recorder) recorder->AfterFrame(frame, Input::appliedThisFrame(), sim, checksum);
        if (replayer) {
            if (!replayer->AfterFrame(frame, checksum)) {
                result.ok = false;
                result.mismatchFrame = replayer->firstMismatchFrame();
                result.error =
                    "replay differs from the recording at frame " + std::to_string(result.mismatchFrame);
                break;
            }
            // The end of the recording ends the run only when no limit is set; with a frame or
            // time limit the run may go on past it.
            if (frame >= replayer->lastFrame() && options.maxFrames < 0 && options.maxSeconds < 0) break;
        }
        if (options.stopWhen && options.stopWhen()) break;
    }
    if (replayer) result.checksumsCompared = replayer->checksumsCompared();
    result.frames = frames;
    result.simSeconds = sim;
    result.wallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();
    return result;
}

}  // namespace engine
