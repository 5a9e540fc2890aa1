/*
 * Starts the desktop's opener as a separate process with a checked address. A detached thread
 * waits for the child, so a true result means only that it was started, not that the address
 * opened.
 */
#include "engine/platform/sdlUrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "engine/core/Log.h"

extern char** environ;

namespace engine {

// Bytes are read as unsigned, so those of non-ASCII UTF-8 characters do not turn negative and
// count as control characters.
bool IsSafeToOpen(const std::string& url) {
    if (url.empty() || url[0] == '-') return false;
    for (unsigned char c : url)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}

bool OpenWithDesktop(const std::string& url) {
    if (!IsSafeToOpen(url)) {
        Log::Warning("refused to open the address \"" + url + "\"");
        return false;
    }
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        Log::Warning("cannot run xdg-open for \"" + url + "\"");
        return false;
    }
    // Reap the opener when it ends, without holding up the game.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

}  // namespace engine
