/*
 * Prints each line to stderr if the console settings allow it, then passes it to the registered
 * listeners, with a stack text for warnings and errors.
 */
#include "engine/core/Log.h"

#include <execinfo.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace engine {
namespace {
struct Entry {
    int id;
    Log::Listener fn;
};
std::vector<Entry>& Listeners() {
    static std::vector<Entry> l;
    return l;
}
int lastId = 0;
bool inWrite = false;

std::string StackText(LogLevel level) {
    if (level == LogLevel::Info) return {};
    void* frames[32];
    int n = backtrace(frames, 32);
    // backtrace_symbols returns a single allocated block, so one free releases all the strings.
    std::unique_ptr<char*, decltype(&free)> syms(backtrace_symbols(frames, n), &free);
    std::string out;
    for (int i = 3; i < n && syms; ++i) {  // skip the logger's own frames
        out += syms.get()[i];
        out += '\n';
    }
    return out;
}
}  // namespace

void Log::Write(LogLevel level, std::string_view msg) {
    if (console_ && level >= consoleLevel_) {
        static const char* tags[] = {"", "warning: ", "error: "};
        std::fprintf(stderr, "%s%.*s\n", tags[static_cast<int>(level)], static_cast<int>(msg.size()),
                     msg.data());
    }
    // The nested line has already been printed above; only the listeners miss it.
    if (inWrite || Listeners().empty()) return;  // a listener that logs must not recurse
    inWrite = true;
    std::string m(msg), stack = StackText(level);
    // Iterating over a copy lets a listener add or remove listeners during the call; the change
    // counts from the next line on.
    auto copy = Listeners();
    for (auto& e : copy) e.fn(level, m, stack);
    inWrite = false;
}

int Log::AddListener(Listener l) {
    Listeners().push_back({++lastId, std::move(l)});
    return lastId;
}

void Log::RemoveListener(int id) {
    std::erase_if(Listeners(), [id](const Entry& e) { return e.id == id; });
}

}  // namespace engine
