/*
 * Keeps a windowless screen's size and full-screen flag in plain fields, with sides held to at
 * least 1.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {

void HeadlessScreen::SetFullScreen(bool full) {
    // Leaving full screen only clears the flag; the size stays the monitor's until it is set
    // again.
    if (full == full_) return;
    full_ = full;
    if (full) SetSize(monitor_.width, monitor_.height);
}

void HeadlessScreen::SetResolution(int width, int height, bool full) {
    full_ = full;
    SetSize(width, height);
}

void HeadlessScreen::SetSize(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
}

std::vector<Resolution> HeadlessScreen::resolutions() const {
    std::vector<Resolution> out;
    for (Resolution r :
         {Resolution{640, 480}, Resolution{800, 600}, Resolution{1024, 768}, Resolution{1280, 720},
          Resolution{1600, 900}, Resolution{1920, 1080}, Resolution{2560, 1440}})
        if (r.width <= monitor_.width && r.height <= monitor_.height) out.push_back(r);
    // The monitor's own size ends the list once: 1366x768 is added after 1280x720, while 1920x1080
    // is already there.
    if (out.empty() || !(out.back().width == monitor_.width && out.back().height == monitor_.height))
        out.push_back(monitor_);
    return out;
}

}  // namespace engine
