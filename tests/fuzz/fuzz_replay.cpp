// Recorded input files: a recording is read or refused, and replaying one
// injects its events into a running scene without harm.
#include <memory>

#include "FuzzSupport.h"
#include "engine/input/Recorder.h"
#include "engine/platform/HeadlessRunner.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    thc_fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto file = thc_fuzz::WriteScratch("run.rec", thc_fuzz::Bytes(data, size));
    std::string error;
    if (!engine::InputReplayer::Open(file, error)) return 0;
    engine::Engine engine(thc_fuzz::Options());
    engine::RunOptions run;
    run.replayFile = file.string();
    run.maxFrames = 240;
    engine::RunHeadless(engine, "empty", run);
    return 0;
}
