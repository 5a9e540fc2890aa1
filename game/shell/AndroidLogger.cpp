/*
 * Copies engine log messages to a file while the component is enabled. The file is opened before
 * the listener is added and closed after it is removed, and the listener itself calls StartFile
 * again when the file is full.
 */
#include "game/shell/AndroidLogger.h"

#include <filesystem>
#include <system_error>

#include "engine/core/App.h"
#include "engine/core/Log.h"

namespace game {

void AndroidLogger::OnEnable() {
    if (!StartFile()) return;
    listener_ = engine::Log::AddListener(
        [this](engine::LogLevel, const std::string& message, const std::string& stack) {
            // Checked before writing, so a file may pass the limit by its last message.
            if (written_ >= kMaxBytes && !StartFile()) return;
            logStreamWriter << message << '\n' << stack << '\n';
            logStreamWriter.flush();
            written_ += message.size() + stack.size() + 2;
        });
}

bool AndroidLogger::StartFile() {
    namespace fs = std::filesystem;
    const fs::path folder = engine::App::persistentDataPath();
    const fs::path log = folder / "Log.txt", old = folder / "oldLog.txt";
    logStreamWriter.close();
    written_ = 0;
    // The error code keeps these calls from throwing; if the rename fails, the open below still
    // empties the log.
    std::error_code ec;
    fs::create_directories(folder, ec);
    fs::remove(old, ec);
    if (fs::exists(log, ec)) fs::rename(log, old, ec);
    logStreamWriter.open(log, std::ios::out | std::ios::trunc);
    if (!logStreamWriter) {
        engine::Log::Warning("AndroidLogger cannot open " + log.string());
        return false;
    }
    return true;
}

void AndroidLogger::OnDisable() {
    if (listener_) engine::Log::RemoveListener(listener_);
    listener_ = 0;
    logStreamWriter.close();
}

}  // namespace game

THC_REGISTER_COMPONENT(game::AndroidLogger)
