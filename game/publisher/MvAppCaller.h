#pragma once
// Starts the publisher's companion app by its package name (a setting). Only
// a phone can start another app: on this desktop there is no launcher, the
// app counts as not installed and the caller falls back to its promotion.
#include <functional>
#include <string>

namespace mvsdkInterface {

class MvAppCaller {
  public:
    // The platform's way to start an app in a new task; false when the app
    // has no launch intent (not installed) or the platform refuses. None on
    // the desktop.
    static inline std::function<bool(const std::string& package)> Launcher;

    // True when the app was started.
    static bool TryStartMarvoly();
};

}  // namespace mvsdkInterface
