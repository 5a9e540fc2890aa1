/*
 * Writes a run's input events and state checksums as JSON lines and plays them back. The recorder
 * puts the header out on construction, appends a frame's events and any due checksum in
 * AfterFrame, and ends with the last frame number in Close. The replayer parses the whole file up
 * front in Open, so a bad line is refused before anything is injected. BeforeFrame and AfterFrame
 * then each move their own index forward through the parsed lists, which relies on frames being
 * asked for in rising order.
 */
#include "engine/input/Recorder.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <type_traits>

#include "engine/core/Files.h"

namespace engine {
namespace {
using Json = nlohmann::json;
// The enum value is the index, so the names must stay in the enum's order. They are also what
// recordings store, so renaming one makes older files unreadable.
const char* TypeName(InputEvent::Type t) {
    static const char* names[] = {"down", "up", "move", "keydown", "keyup", "text", "wheel", "focus"};
    return names[static_cast<int>(t)];
}
bool TypeFromName(const std::string& n, InputEvent::Type& out) {
    // Focus serves as the upper bound, so a type added after it would be written but not
    // recognised here.
    for (int i = 0; i <= static_cast<int>(InputEvent::Type::Focus); ++i)
        if (n == TypeName(static_cast<InputEvent::Type>(i))) {
            out = static_cast<InputEvent::Type>(i);
            return true;
        }
    return false;
}
// A whole-number field: a fraction, or a number beyond the field's range,
// is a bad field (converting it would be undefined, not an error).
template <class T>
T Whole(const Json& j, const char* key, T def) {
    auto it = j.find(key);
    if (it == j.end()) return def;
    // The JSON parser stores a non-negative integer as unsigned and a negative one as signed. A
    // button of -1 therefore passes through the second branch, while a seed of -1 has no such
    // branch and throws, as 1.5 does for both.
    if (it->is_number_unsigned()) {
        const uint64_t v = it->get<uint64_t>();
        if (v <= static_cast<uint64_t>(std::numeric_limits<T>::max())) return static_cast<T>(v);
    } else if constexpr (std::is_signed_v<T>) {
        if (it->is_number_integer()) {
            const int64_t v = it->get<int64_t>();
            if (v >= std::numeric_limits<T>::min() && v <= std::numeric_limits<T>::max())
                return static_cast<T>(v);
        }
    }
    throw std::invalid_argument(std::string(key) + ": expected a whole number in range");
}
std::string Hex(uint64_t v) {
    // Sixteen digits and the terminating zero. The zero padding gives each checksum the same
    // width, and ReadLine parses it back in base 16.
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}
}  // namespace

InputRecorder::InputRecorder(const std::filesystem::path& file, const RecordingHeader& header, double every)
    : out_(file), every_(every), nextChecksum_(every) {
    Json h = {{"recording", 1}, {"seed", header.seed}, {"scene", header.scene}, {"step", header.step}};
    // Written only when set; ReadLine falls back to false and to an empty name.
    if (header.boot) h["boot"] = true;
    if (!header.then.empty()) h["then"] = header.then;
    out_ << h.dump() << '\n';
}

InputRecorder::~InputRecorder() {
    Close();
}

void InputRecorder::AfterFrame(int64_t frame, const std::vector<InputEvent>& events, double simTime,
                               const std::function<uint64_t()>& checksum) {
    lastFrame_ = frame;
    for (const InputEvent& e : events) {
        Json j = {{"f", frame}, {"e", TypeName(e.type)}};
        switch (e.type) {
            case InputEvent::Type::PointerDown:
            case InputEvent::Type::PointerUp:
            case InputEvent::Type::PointerMove:
                j["b"] = e.button;
                j["x"] = e.position.x;
                j["y"] = e.position.y;
                break;
            case InputEvent::Type::KeyDown:
            case InputEvent::Type::KeyUp:
                j["k"] = KeyName(e.key);
                break;
            case InputEvent::Type::Text:
                j["t"] = e.text;
                break;
            case InputEvent::Type::Wheel:
                j["w"] = e.wheel;
                break;
            case InputEvent::Type::Focus:
                j["focused"] = e.focused;
                break;
        }
        out_ << j.dump() << '\n';
    }
    // The small margin accepts a time that summed frame steps leave just short of the mark, such
    // as 1.9999999999 for 2. The mark moves on by every_ rather than from simTime, so late frames
    // do not shift the later marks: with 2 seconds they stay at 2, 4, 6.
    if (simTime + 1e-9 >= nextChecksum_) {
        nextChecksum_ += every_;
        out_ << Json{{"f", frame}, {"checksum", Hex(checksum())}}.dump() << '\n';
    }
}

void InputRecorder::Close() {
    // Makes a second call harmless, as when the destructor runs after an explicit Close.
    if (!out_.is_open()) return;
    // The replay runs up to the recording's last frame, past the last input.
    if (lastFrame_ > 0) out_ << Json{{"f", lastFrame_}, {"end", true}}.dump() << '\n';
    out_.close();
}

std::optional<InputReplayer> InputReplayer::Open(const std::filesystem::path& file, std::string& error) {
    auto text = ReadFile(file);
    if (!text) {
        error = file.string() + ": cannot be read";
        return std::nullopt;
    }
    InputReplayer r;
    size_t lineNo = 0, pos = 0;
    while (pos < text->size()) {
        size_t end = text->find('\n', pos);
        std::string line = text->substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        pos = end == std::string::npos ? text->size() : end + 1;
        // Blank lines are counted before they are skipped, so the number in an error message
        // matches the line in the file.
        ++lineNo;
        if (line.empty()) continue;
        // With exceptions turned off, a syntax error yields a discarded value, which fails the
        // is_object test below.
        Json j = Json::parse(line, nullptr, false);
        auto bad = [&](const std::string& why) {
            error = file.string() + ":" + std::to_string(lineNo) + ": " + why;
            return std::nullopt;
        };
        if (!j.is_object()) return bad("not a JSON object");
        // A field of the wrong kind (a text where a number belongs) is a bad line.
        try {
            if (!ReadLine(j, lineNo == 1, r))
                return bad(lineNo == 1 ? "not a recording (no header)" : "unknown event");
        } catch (const std::exception& e) {
            return bad(std::string("bad field: ") + e.what());
        }
    }
    if (lineNo == 0) {
        error = file.string() + ": empty recording";
        return std::nullopt;
    }
    return r;
}

bool InputReplayer::ReadLine(const nlohmann::json& j, bool header, InputReplayer& r) {
    if (header) {
        if (!j.contains("recording")) return false;
        r.header_.seed = Whole(j, "seed", uint64_t{1});
        r.header_.scene = j.value("scene", std::string());
        // value() uses the default only for an absent key; a present one of the wrong kind throws,
        // and Open reports it as a bad field.
        r.header_.step = j.value("step", 1.0 / 60.0);
        r.header_.boot = j.value("boot", false);
        r.header_.then = j.value("then", std::string());
        return true;
    }
    if (!j.contains("f")) throw std::invalid_argument("missing frame number");
    const int64_t f = Whole(j, "f", int64_t{0});
    // Taken from each line after the header, so the end line has done its work here and adds
    // nothing further below.
    r.lastFrame_ = std::max(r.lastFrame_, f);
    if (j.contains("checksum")) {
        r.checksums_.push_back({f, std::stoull(j["checksum"].get<std::string>(), nullptr, 16)});
        return true;
    }
    if (j.contains("end")) return true;
    InputEvent e;
    if (!j.contains("e") || !TypeFromName(j["e"].get<std::string>(), e.type)) return false;
    // The fields are read whatever the event type; those the recorder left out for this type take
    // their defaults.
    e.button = Whole(j, "b", 0);
    e.position = {j.value("x", 0.f), j.value("y", 0.f)};
    if (j.contains("k")) e.key = KeyFromName(j["k"].get<std::string>());
    e.text = j.value("t", std::string());
    e.wheel = j.value("w", 0.f);
    e.focused = j.value("focused", true);
    r.events_.push_back({f, e});
    return true;
}

void InputReplayer::BeforeFrame(int64_t frame) {
    // Events of a frame that was passed over are injected late instead of holding up the ones
    // behind them.
    while (nextEvent_ < events_.size() && events_[nextEvent_].frame <= frame)
        Input::Inject(events_[nextEvent_++].event);
}

bool InputReplayer::AfterFrame(int64_t frame, const std::function<uint64_t()>& checksum) {
    while (nextChecksum_ < checksums_.size() && checksums_[nextChecksum_].first <= frame) {
        auto [f, sum] = checksums_[nextChecksum_++];
        ++compared_;
        // The frame is compared first, so the costly state checksum is computed only for an entry
        // of exactly this frame. An entry for an earlier frame is stepped over, since the state
        // has moved on.
        if (f == frame && sum != checksum()) {
            mismatch_ = frame;
            return false;
        }
    }
    return true;
}

}  // namespace engine
