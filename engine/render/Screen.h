#pragma once
// The screen the game draws to: its size in pixels, full screen, the
// monitor's resolutions. The window backend installs itself; without a window
// a headless screen of fixed size stands in (1280 x 720 unless told), whose
// monitor tests can set.
#include <vector>

namespace engine {

struct Resolution {
    int width = 0, height = 0;
    int refreshRate = 60;
    bool operator==(const Resolution&) const = default;
};

class ScreenBackend {
  public:
    virtual ~ScreenBackend() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual bool fullScreen() const = 0;
    virtual void SetFullScreen(bool full) = 0;
    virtual void SetResolution(int width, int height, bool full) = 0;
    // The monitor's modes, smallest first.
    virtual std::vector<Resolution> resolutions() const = 0;
    // The monitor's current mode (its desktop size).
    virtual Resolution currentResolution() const = 0;
    virtual float dpi() const = 0;
};

class HeadlessScreen : public ScreenBackend {
  public:
    int width() const override { return width_; }
    int height() const override { return height_; }
    bool fullScreen() const override { return full_; }
    void SetFullScreen(bool full) override;
    void SetResolution(int width, int height, bool full) override;
    std::vector<Resolution> resolutions() const override;
    Resolution currentResolution() const override { return monitor_; }
    float dpi() const override { return 96; }

    void SetSize(int width, int height);
    void SetMonitor(Resolution monitor) { monitor_ = monitor; }

  private:
    int width_ = 1280, height_ = 720;
    bool full_ = false;
    Resolution monitor_{1920, 1080, 60};
};

class Screen {
  public:
    static int width() { return Backend().width(); }
    static int height() { return Backend().height(); }
    static bool fullScreen() { return Backend().fullScreen(); }
    static void SetFullScreen(bool full) { Backend().SetFullScreen(full); }
    static void SetResolution(int width, int height, bool full) {
        Backend().SetResolution(width, height, full);
    }
    static std::vector<Resolution> resolutions() { return Backend().resolutions(); }
    static Resolution currentResolution() { return Backend().currentResolution(); }
    static float dpi() { return Backend().dpi(); }

    // The window backend while a window is open; null returns to headless.
    static void SetBackend(ScreenBackend* backend) { backend_ = backend; }
    static HeadlessScreen& headless() { return headless_; }

  private:
    static ScreenBackend& Backend() { return backend_ ? *backend_ : headless_; }
    static inline HeadlessScreen headless_{};
    static inline ScreenBackend* backend_ = nullptr;
};

}  // namespace engine
