/*
 * Appends each event as a JSON line to a local file, behind a small state that has to be built up
 * in order: Init with both values non-empty, then Start, then SendEvent. A step taken too early
 * logs a warning and changes nothing. Reset returns to the first state and leaves the file alone.
 */
#include "game/publisher/AnalyticsClient.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/App.h"
#include "engine/core/Log.h"

namespace mvsdkInterface {

namespace {
struct ClientState {
    bool debugLog = false, initialised = false, started = false;
};
ClientState client;
}  // namespace

void AnalyticsClient::SetDebugLog(bool on) {
    client.debugLog = on;
}

void AnalyticsClient::Init(const std::string& devKey, const std::string& appId) {
    // The two values are only tested for being present; neither is stored.
    if (devKey.empty() || appId.empty()) {
        engine::Log::Warning("AnalyticsClient: no developer key or application id; events stay unsent");
        return;
    }
    client.initialised = true;
}

void AnalyticsClient::Start() {
    if (!client.initialised) {
        engine::Log::Warning("AnalyticsClient: Start before Init; events stay unsent");
        return;
    }
    client.started = true;
}

bool AnalyticsClient::IsStarted() {
    return client.started;
}

void AnalyticsClient::Reset() {
    client = ClientState{};
}

void AnalyticsClient::SendEvent(const AppsFlyerEvent& event) {
    if (!client.started) {
        engine::Log::Warning("AnalyticsClient: " + event.name + " sent before the client started; dropped");
        return;
    }
    // Made an array from the start, so an event without parameters is written with [] and not
    // null.
    nlohmann::ordered_json params = nlohmann::ordered_json::array();
    for (const auto& [key, value] : event.entries()) params.push_back({key, value});
    const nlohmann::ordered_json line = {{"event", event.name}, {"params", std::move(params)}};
    const std::filesystem::path folder = engine::App::persistentDataPath();
    std::error_code ec;
    // The error is not examined here: if the folder is missing, opening the file fails and the
    // stream test below reports it.
    std::filesystem::create_directories(folder, ec);
    std::ofstream out(folder / "analytics.jsonl", std::ios::app | std::ios::binary);
    // The replace handler puts U+FFFD in place of invalid UTF-8, where the default one would
    // throw.
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    // Flushed before the test, so that a failed write shows in the stream's state.
    out.flush();
    if (!out) {
        engine::Log::Warning("AnalyticsClient: cannot write " + (folder / "analytics.jsonl").string());
        return;
    }
    if (client.debugLog) engine::Log::Info("AnalyticsClient: " + event.name);
}

}  // namespace mvsdkInterface
