#pragma once
// The run's log file: "Log.txt" in the persistent data folder, with the
// previous run's log kept as "oldLog.txt". Every message is written as one
// line, then its stack text as a line, and flushed at once, so nothing is
// lost when the process ends without closing the file.
#include <fstream>

#include "engine/core/Reflection.h"

namespace game {

class AndroidLogger : public engine::Component {
    THC_COMPONENT(AndroidLogger, engine::Component)
  public:
    std::ofstream logStreamWriter;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    int listener_ = 0;
};

}  // namespace game
