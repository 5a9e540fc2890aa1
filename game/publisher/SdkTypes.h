#pragma once
// The plain values the publisher's library speaks in: its result codes, its
// log levels, and events as a name with string parameters.
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace mvsdk {

enum class ResultCode : uint8_t {
    Unknown = 0,
    Success = 1,
    NotInitialized = 2,
    NetworkError = 3,
    AlreadyDisplayed = 4,
    PromotionNotAvailable = 5,
    AdsDisabled = 7,
    PlacementNotAvailable = 8,
    CapReached = 9,
    NotLoadedYet = 10,
    NoFill = 11,
    ConsentDialogError = 12,
};

// The code's name ("NetworkError"); a code the game does not know reads as
// its number.
std::string ResultCodeName(ResultCode code);

enum class LogLevel : uint8_t { None = 0, Fatal = 1, Error = 2, Warn = 3, Info = 4, Debug = 5, All = 6 };

// Parameters of an event, kept in the order they were added; setting a key
// again replaces its value where it stands.
class KeyValueMap {
  public:
    using Entry = std::pair<std::string, std::string>;
    void Set(const std::string& key, std::string value);
    void Set(const std::string& key, bool value) { Set(key, std::string(value ? "true" : "false")); }
    void Set(const std::string& key, const char* value) { Set(key, std::string(value)); }
    template <class Number>
    requires std::is_arithmetic_v<Number>
    void Set(const std::string& key, Number value) { Set(key, std::to_string(value)); }
    const std::vector<Entry>& entries() const { return entries_; }
    bool empty() const { return entries_.empty(); }
    size_t size() const { return entries_.size(); }

  private:
    std::vector<Entry> entries_;
};

// An event for the publisher's own tracker.
struct AppEvent {
    std::string name;
    KeyValueMap parameters;
};

}  // namespace mvsdk
