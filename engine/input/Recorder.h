#pragma once
// Recording and replaying a run. A recording is a text file of JSON lines: a
// header with the seed, the scene and the frame step, then every input event
// with the frame it was applied in, and a checksum of the game state every few
// seconds of game time. Replaying injects the same events at the same frames
// and compares the checksums.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Input.h"

namespace engine {

struct RecordingHeader {
    uint64_t seed = 1;
    std::string scene;
    double step = 1.0 / 60.0;
    // The run booted the game as at start-up.
    bool boot = false;
    // A scene the run moved to, through the game's scene changer, after the first.
    std::string then;
};

class InputRecorder {
  public:
    InputRecorder(const std::filesystem::path& file, const RecordingHeader& header,
                  double checksumEverySeconds = 2.0);
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;
    bool ok() const { return static_cast<bool>(out_); }
    // After each frame: the events the frame applied, and the state checksum
    // when one is due (the checksum walks the whole game, so it is asked for
    // only then).
    void AfterFrame(int64_t frame, const std::vector<InputEvent>& events, double simTime,
                    const std::function<uint64_t()>& checksum);
    // Ends the recording with its last frame; the destructor does it too.
    void Close();

  private:
    std::ofstream out_;
    double every_, nextChecksum_;
    int64_t lastFrame_ = 0;
};

class InputReplayer {
  public:
    // Returns nullopt and sets error when the file is not a recording.
    static std::optional<InputReplayer> Open(const std::filesystem::path& file, std::string& error);
    const RecordingHeader& header() const { return header_; }
    // Before a frame: injects the events recorded for it.
    void BeforeFrame(int64_t frame);
    // After a frame: checks a recorded checksum for it, asking for the
    // state's only when one is recorded. Returns false at the first difference.
    bool AfterFrame(int64_t frame, const std::function<uint64_t()>& checksum);
    int64_t firstMismatchFrame() const { return mismatch_; }
    int64_t lastFrame() const { return lastFrame_; }
    size_t checksumsCompared() const { return compared_; }

  private:
    // One line into r: false for a header without "recording" or an unknown
    // event; throws for a field of the wrong kind.
    static bool ReadLine(const nlohmann::json& j, bool header, InputReplayer& r);
    struct Entry {
        int64_t frame;
        InputEvent event;
    };
    RecordingHeader header_;
    std::vector<Entry> events_;
    std::vector<std::pair<int64_t, uint64_t>> checksums_;
    size_t nextEvent_ = 0, nextChecksum_ = 0, compared_ = 0;
    int64_t mismatch_ = -1, lastFrame_ = 0;
};

}  // namespace engine
