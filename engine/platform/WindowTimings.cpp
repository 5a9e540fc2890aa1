#include "engine/platform/WindowTimings.h"

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <ostream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/PictureCache.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

// Taken while the program's statics are set up, before main.
const Clock::time_point kProgramStarted = Clock::now();

double Since(Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
}

// Seconds the process has run by the kernel's clock: its start time in
// clock ticks since boot (/proc/self/stat, field 22) against the boot clock
// now, taking the middle of the tick it started in. Negative when unknown.
double ProcessAge() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const size_t name = text.rfind(')');  // the program's name may hold spaces and brackets
    if (name == std::string::npos) return -1;
    std::istringstream fields(text.substr(name + 1));
    std::string field;
    for (int i = 3; i < 22 && fields >> field; ++i) {
    }
    unsigned long long ticks = 0;
    const long perSecond = sysconf(_SC_CLK_TCK);
    timespec now{};
    if (!(fields >> ticks) || perSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return -1;
    const double started = (static_cast<double>(ticks) + 0.5) / static_cast<double>(perSecond);
    const double age = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 - started;
    return age >= 0 ? age : -1;
}

std::string Ms(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f ms", seconds * 1000);
    return text;
}

}  // namespace

double SecondsFromProcessStartToProgram() {
    const double age = ProcessAge(), program = Since(kProgramStarted);
    return age >= program ? age - program : 0;
}

double SecondsSinceProcessStart() {
    return Since(kProgramStarted) + SecondsFromProcessStartToProgram();
}

void WindowTimings::BeforeFrame(const Engine&) {
    frameStarted_ = Clock::now();
    const PictureCache::Tally& t = PictureCache::tally();
    picturesFromDisk_ = t.fromDisk;
    picturesRasterised_ = t.rasterised;
    pictureSeconds_ = t.seconds;
}

void WindowTimings::AfterFrame(const Engine& engine) {
    const double frame = Since(frameStarted_);
    if (!firstFrameTold_) {
        firstFrameTold_ = true;
        Tell("first frame " + Ms(SecondsSinceProcessStart()) + " after the process started (main at " +
             Ms(SecondsFromProcessStartToProgram()) + ")");
    }
    const Scene* scene = engine.activeScene();
    if (scene == scene_) return;
    // A scene became active in this frame: its build may have run in an
    // earlier one (behind a loading scene) or in this one.
    scene_ = scene;
    const Engine::SceneBuild& build = engine.lastBuild();
    const double built = build.scene == scene->name() ? build.seconds : 0;
    const double drawn = build.frame == Time::frameCount() ? frame - built : frame;
    const PictureCache::Tally& t = PictureCache::tally();
    Tell("scene " + scene->name() + " opened in " + Ms(built + drawn) + " (built " + Ms(built) +
         ", first frame " + Ms(drawn) + "; pictures: " + std::to_string(t.fromDisk - picturesFromDisk_) +
         " from the disk cache, " + std::to_string(t.rasterised - picturesRasterised_) + " rasterised, " +
         Ms(t.seconds - pictureSeconds_) + ")");
}

void WindowTimings::Tell(const std::string& line) {
    Log::Info("timings: " + line);
    if (out_) *out_ << "timings: " << line << std::endl;
}

}  // namespace engine
