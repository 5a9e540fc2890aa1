#pragma once
// Driving and watching a headless run from outside: scripted input fed
// before each frame, the run's happenings as JSON lines, and, when the run
// ends, the subtrees of the objects asked for.
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/platform/EventStream.h"
#include "engine/platform/HeadlessRunner.h"
#include "engine/platform/InputScript.h"

namespace engine {

struct SessionOptions {
    std::string inputFile;           // --input
    bool events = false;             // --events
    std::vector<std::string> dumps;  // --dump, in the order given
};

class Session {
  public:
    // Reads the input script; nullopt with the reason when it cannot be used.
    // Needs a running engine.
    static std::unique_ptr<Session> Open(const SessionOptions& options, std::ostream& out,
                                         std::string& error);

    // Chains the session into a run: input before each frame, a stop when a
    // scripted line fails.
    void Attach(RunOptions& run);
    // The event stream, or null without --events.
    EventStream* events() { return events_.get(); }
    // Why the script stopped the run; "" when it did not.
    const std::string& failure() const { return failure_; }
    // Prints the dumps.
    void Finish();

  private:
    explicit Session(std::ostream& out) : out_(out) {}
    std::ostream& out_;
    std::optional<InputScript> script_;
    std::unique_ptr<EventStream> events_;
    std::vector<std::string> dumps_;
    std::string failure_;
};

}  // namespace engine
