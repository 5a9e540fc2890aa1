#pragma once
// Log lines with a level; listeners (the log file writer, the debug console)
// receive the message and a stack text.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
  public:
    using Listener = std::function<void(LogLevel, const std::string& message, const std::string& stack)>;
    static void Info(std::string_view msg) { Write(LogLevel::Info, msg); }
    static void Warning(std::string_view msg) { Write(LogLevel::Warning, msg); }
    static void Error(std::string_view msg) { Write(LogLevel::Error, msg); }
    static void Write(LogLevel level, std::string_view msg);
    static int AddListener(Listener l);
    static void RemoveListener(int id);
    // Lines below this level are not printed to stderr (listeners still get them).
    static void SetConsoleLevel(LogLevel l) { consoleLevel_ = l; }
    static void SetConsoleEnabled(bool on) { console_ = on; }

  private:
    static inline LogLevel consoleLevel_ = LogLevel::Info;
    static inline bool console_ = true;
};

}  // namespace engine
