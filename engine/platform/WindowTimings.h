#pragma once
// How long the window takes to show its first frame after the process
// started, and each scene to open: its build (file read, objects made), then
// its first frame (pictures read from the disk cache or rasterised, turned
// into textures, drawn and shown), leaving out the frames a loading scene
// spends in between. Each figure is an info line in the log, and with
// --timings also a line on stdout that tools/perf.sh reads:
//
//   timings: first frame 212.4 ms after the process started (main at 31.0 ms)
//   timings: scene level_10 opened in 38.2 ms (built 21.0 ms, first frame 17.2 ms;
//            pictures: 49 from the disk cache, 0 rasterised, 6.3 ms)
//
// (the second on one line).
#include <chrono>
#include <cstdint>
#include <iosfwd>
#include <string>

namespace engine {

class Engine;
class Scene;

// Seconds from the process's start (as the kernel recorded it, to within
// 5 ms) to now; from the program's first static set-up where that record
// cannot be read.
double SecondsSinceProcessStart();
// The same for the moment the program's own code first ran.
double SecondsFromProcessStartToProgram();

class WindowTimings {
  public:
    // out: where the lines go besides the log; null for the log only.
    explicit WindowTimings(std::ostream* out) : out_(out) {}
    // Around every frame the window runs (one engine step, drawn and shown).
    void BeforeFrame(const Engine& engine);
    void AfterFrame(const Engine& engine);

  private:
    void Tell(const std::string& line);

    std::ostream* out_;
    bool firstFrameTold_ = false;
    const Scene* scene_ = nullptr;
    std::chrono::steady_clock::time_point frameStarted_;
    int picturesFromDisk_ = 0, picturesRasterised_ = 0;
    double pictureSeconds_ = 0;
};

}  // namespace engine
