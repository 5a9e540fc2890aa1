#pragma once
// The mouse cursor: the system's arrow or a picture with a hot spot (in
// picture pixels from the top-left corner). The window backend shows it;
// without a window the choice is only kept.
#include <memory>

#include "engine/core/Math.h"

namespace engine {

class Sprite;

class CursorBackend {
  public:
    virtual ~CursorBackend() = default;
    // Null sprite: the system cursor.
    virtual void ShowCursor(const Sprite* sprite, Vec2 hotspot) = 0;
    virtual void SetCursorVisible(bool visible) = 0;
};

class Cursor {
  public:
    static void SetCursor(std::shared_ptr<Sprite> sprite, Vec2 hotspot = {});
    static void SetSystemCursor() { SetCursor(nullptr); }
    static const std::shared_ptr<Sprite>& current() { return sprite_; }
    static Vec2 hotspot() { return hotspot_; }
    static bool visible() { return visible_; }
    static void SetVisible(bool visible);
    // The window installs itself (and shows the current choice); null removes it.
    static void SetBackend(CursorBackend* backend);

  private:
    static inline std::shared_ptr<Sprite> sprite_;
    static inline Vec2 hotspot_{};
    static inline bool visible_ = true;
    static inline CursorBackend* backend_ = nullptr;
};

}  // namespace engine
