/*
 * Wraps scripted input, an event stream and closing dumps around a run. Open comes first, then
 * Attach before the run starts, and Finish after it; the hooks capture the session's pointer, so
 * it must outlive the run.
 */
#include "engine/platform/Session.h"

#include "engine/core/Time.h"
#include "engine/platform/ObjectDump.h"

namespace engine {

std::unique_ptr<Session> Session::Open(const SessionOptions& options, std::ostream& out, std::string& error) {
    std::unique_ptr<Session> session(new Session(out));
    if (!options.inputFile.empty()) {
        session->script_ = InputScript::Load(options.inputFile, error);
        if (!session->script_) return nullptr;
    }
    if (options.events) session->events_ = std::make_unique<EventStream>(out);
    session->dumps_ = options.dumps;
    return session;
}

void Session::Attach(RunOptions& run) {
    if (script_) {
        auto before = std::move(run.beforeFrame);
        run.beforeFrame = [this, before] {
            if (failure_.empty() && !script_->BeforeFrame(Time::realtimeSinceStartup(), failure_)) return;
            if (before) before();
        };
    }
    auto stop = std::move(run.stopWhen);
    run.stopWhen = [this, stop] { return !failure_.empty() || (stop && stop()); };
}

// Bytes that are not valid UTF-8 are replaced in the output, where the library's default would
// throw.
void Session::Finish() {
    for (const std::string& path : dumps_)
        out_ << DumpPath(path).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    out_.flush();
}

}  // namespace engine
