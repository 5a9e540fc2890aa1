#pragma once
// What happens in a headless run, as JSON lines on a stream, each with "t"
// (the second of the run, counted by the frame step): a scene finished
// loading, a file was saved, an error was logged, and what the game itself
// reports through Emit (panels, results).
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "engine/core/Event.h"

namespace engine {

class EventStream {
  public:
    explicit EventStream(std::ostream& out);
    ~EventStream();
    EventStream(const EventStream&) = delete;
    EventStream& operator=(const EventStream&) = delete;

    // One line: {"t":…,"event":name, …fields}.
    void Emit(const std::string& name,
              const nlohmann::ordered_json& fields = nlohmann::ordered_json::object());

  private:
    std::ostream& out_;
    Event<const std::string&>::Id sceneId_ = 0;
    int fileId_ = 0, logId_ = 0;
};

}  // namespace engine
