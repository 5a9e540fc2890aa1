/*
 * Keeps the cursor choice in static state that owns the sprite, and forwards changes to the
 * backend, which gets a bare pointer.
 */
#include "engine/render/Cursor.h"

#include "engine/render/Sprite.h"

namespace engine {

void Cursor::SetCursor(std::shared_ptr<Sprite> sprite, Vec2 hotspot) {
    sprite_ = std::move(sprite);
    hotspot_ = hotspot;
    if (backend_) backend_->ShowCursor(sprite_.get(), hotspot_);
}

void Cursor::SetVisible(bool visible) {
    visible_ = visible;
    if (backend_) backend_->SetCursorVisible(visible);
}

void Cursor::SetBackend(CursorBackend* backend) {
    backend_ = backend;
    if (!backend_) return;
    // Replays choices made before this backend was installed.
    backend_->ShowCursor(sprite_.get(), hotspot_);
    backend_->SetCursorVisible(visible_);
}

}  // namespace engine
