/*
 * Tries to start the companion app through the platform's launcher, turning a missing launcher or
 * a standard exception into a plain false.
 */
#include "game/publisher/MvAppCaller.h"

#include <exception>

#include "engine/core/Log.h"
#include "game/publisher/MvConstants.h"

namespace mvsdkInterface {

bool MvAppCaller::TryStartMarvoly() {
    const std::string& package = MvConstants::Settings().CompanionAppPackage;
    if (!Launcher) {
        engine::Log::Info("MvAppCaller: no launch intent for " + package + " on this platform");
        return false;
    }
    engine::Log::Info("Trying to start ZARN");
    try {
        // A false from the launcher passes through without a warning; only an exception is logged
        // below.
        return Launcher(package);
    } catch (const std::exception& e) {
        engine::Log::Warning("MvAppCaller: " + package + " could not be started: " + e.what());
        return false;
    }
}

}  // namespace mvsdkInterface
