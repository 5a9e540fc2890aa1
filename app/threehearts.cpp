// threehearts: the game. Until the window lands it runs the demo scene headless
// and says so.
#include <iostream>

#include "engine/core/Engine.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/HeadlessRunner.h"

int main(int argc, char** argv) {
    engine::CommandLine cl(argc, argv, {"scene", "data-dir", "seconds"}, {"help"});
    if (!cl.ok()) {
        std::cerr << "threehearts: " << cl.error() << "\n";
        return 2;
    }
    std::cout << "threehearts: the window is not built yet; running the empty demo scene headless.\n";
    engine::EngineOptions eo;
    eo.dataDir = cl.Get("data-dir");
    engine::Engine engine(eo);
    engine::RunOptions ro;
    ro.maxSeconds = cl.GetNumber("seconds").value_or(2);
    auto res = engine::RunHeadless(engine, cl.Get("scene", "empty"), ro);
    if (!res.ok) std::cerr << "threehearts: " << res.error << "\n";
    return res.ok ? 0 : 1;
}
