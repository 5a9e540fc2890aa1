#pragma once
// The run's log file: "Log.txt" in the persistent data folder, with the
// previous run's log kept as "oldLog.txt". Every message is written as one
// line, then its stack text as a line, and flushed at once, so nothing is
// lost when the process ends without closing the file. A run that logs more
// than kMaxBytes starts a new "Log.txt" and keeps the full one as
// "oldLog.txt", as a new run does, so the two files stay bounded.
#include <cstddef>
#include <fstream>

#include "engine/core/Reflection.h"

namespace game {

class AndroidLogger : public engine::Component {
    THC_COMPONENT(AndroidLogger, engine::Component)
  public:
    static constexpr size_t kMaxBytes = 4 << 20;
    std::ofstream logStreamWriter;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    // Keeps the last log as "oldLog.txt" and opens an empty "Log.txt".
    bool StartFile();
    int listener_ = 0;
    size_t written_ = 0;
};

}  // namespace game
