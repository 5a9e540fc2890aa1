#include "engine/platform/EventStream.h"

#include <cmath>

#include "engine/core/App.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

// A saved file as the player's data folder knows it.
std::string SavedName(const std::filesystem::path& file) {
    std::error_code ec;
    const std::filesystem::path relative = std::filesystem::relative(file, App::dataRootPath(), ec);
    return !ec && !relative.empty() && relative.native().rfind("..", 0) != 0 ? relative.string()
                                                                             : file.string();
}

}  // namespace

EventStream::EventStream(std::ostream& out) : out_(out) {
    sceneId_ = SceneManager::sceneLoaded().Add([this](const std::string& name) {
        Emit("scene", {{"name", name}});
    });
    fileId_ = FileWritten().Add([this](const std::filesystem::path& file) {
        Emit("saved", {{"file", SavedName(file)}});
    });
    logId_ = Log::AddListener([this](LogLevel level, const std::string& text, const std::string&) {
        if (level == LogLevel::Error) Emit("log", {{"level", "error"}, {"text", text}});
    });
}

EventStream::~EventStream() {
    // The scene event lives in the engine, which may have ended first.
    if (Engine::TryGet()) SceneManager::sceneLoaded().Remove(sceneId_);
    FileWritten().Remove(fileId_);
    Log::RemoveListener(logId_);
}

void EventStream::Emit(const std::string& name, const nlohmann::ordered_json& fields) {
    // Milliseconds are enough to place a happening and read better than 1/60ths.
    nlohmann::ordered_json line = {{"t", std::round(Time::realtimeSinceStartup() * 1000) / 1000},
                                   {"event", name}};
    for (auto it = fields.begin(); it != fields.end(); ++it) line[it.key()] = it.value();
    out_ << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    out_.flush();
}

}  // namespace engine
