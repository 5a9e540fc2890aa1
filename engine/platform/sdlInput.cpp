/*
 * Converts one SDL event into at most one engine event, appended to the caller's list. Keys and
 * mouse buttons go through fixed mappings, and those without a match are dropped. Positions are
 * scaled to drawing pixels and flipped so that y grows upwards. Nothing is kept between calls, so
 * the caller passes the current sizes each time.
 */
#include "engine/platform/sdlInput.h"

#include <SDL.h>

namespace engine {

namespace {

// Letters and digits rely on the engine's key values being their lower-case ASCII codes, and F1 to
// F12 on following one another in both sets: F5 is four past F1 on either side. Keys not listed
// give None, which the caller drops.
Key MapKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>('a' + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>('0' + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
            return Key::Return;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        case SDLK_PAGEUP:
            return Key::PageUp;
        case SDLK_PAGEDOWN:
            return Key::PageDown;
        case SDLK_LSHIFT:
            return Key::LeftShift;
        case SDLK_RSHIFT:
            return Key::RightShift;
        case SDLK_LCTRL:
            return Key::LeftControl;
        case SDLK_RCTRL:
            return Key::RightControl;
        case SDLK_LALT:
            return Key::LeftAlt;
        case SDLK_RALT:
            return Key::RightAlt;
        // SDL reports a key by its unshifted symbol, so on a US layout the plus key arrives as
        // equals.
        case SDLK_PLUS:
        case SDLK_EQUALS:
            return Key::Plus;
        case SDLK_MINUS:
            return Key::Minus;
        case SDLK_KP_PLUS:
            return Key::KeypadPlus;
        case SDLK_KP_MINUS:
            return Key::KeypadMinus;
        case SDLK_KP_ENTER:
            return Key::KeypadEnter;
        default:
            return Key::None;
    }
}

// SDL numbers the middle button 2 and the right one 3; here right is 1 and middle 2. Other buttons
// give -1, which the caller takes as no event.
int MapButton(Uint8 b) {
    switch (b) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

}  // namespace

void TranslateSdlEvent(const SDL_Event& e, int windowWidth, int windowHeight, int pixelWidth, int pixelHeight,
                       std::vector<InputEvent>& out) {
    // Drawing pixels per window point: 2560 pixels across 1280 points give 2. A window size of
    // zero gives 1 instead of a division by zero.
    float sx = windowWidth > 0 ? static_cast<float>(pixelWidth) / windowWidth : 1;
    float sy = windowHeight > 0 ? static_cast<float>(pixelHeight) / windowHeight : 1;
    // The centre of the pixel under the pointer.
    auto pointer = [&](int x, int y) { return Vec2{(x + 0.5f) * sx, pixelHeight - (y + 0.5f) * sy}; };
    InputEvent ev;
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            Key k = MapKey(e.key.keysym.sym);
            // A held key sends repeated downs; only the first passes, so one press makes one
            // KeyDown.
            if (k == Key::None || (e.type == SDL_KEYDOWN && e.key.repeat)) return;
            ev.type = e.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
            ev.key = k;
            break;
        }
        // Text comes apart from the key presses, so typing a letter can give both a KeyDown and a
        // Text event.
        case SDL_TEXTINPUT:
            ev.type = InputEvent::Type::Text;
            ev.text = e.text.text;
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;  // fingers report on their own
            ev.type = InputEvent::Type::PointerMove;
            // With both heights at 720, a mouse at y 0 lands at 719.5 and one at y 719 at 0.5.
            ev.position = pointer(e.motion.x, e.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || MapButton(e.button.button) < 0) return;
            ev.type =
                e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::PointerDown : InputEvent::Type::PointerUp;
            ev.button = MapButton(e.button.button);
            ev.position = pointer(e.button.x, e.button.y);
            break;
        case SDL_MOUSEWHEEL:
            ev.type = InputEvent::Type::Wheel;
            ev.wheel = e.wheel.preciseY;
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            // Fingers take buttons 16 to 31, clear of the mouse's 0 to 2: finger id 3 becomes
            // button 19. Ids that differ by 16 share a button.
            ev.type = e.type == SDL_FINGERDOWN ? InputEvent::Type::PointerDown
                      : e.type == SDL_FINGERUP ? InputEvent::Type::PointerUp
                                               : InputEvent::Type::PointerMove;
            // Finger positions are fractions of the window.
            ev.button = 16 + static_cast<int>(e.tfinger.fingerId % 16);
            // SDL counts y from the top, so at a height of 720 a finger at 0.25 lands at 540.
            ev.position = {e.tfinger.x * pixelWidth, (1 - e.tfinger.y) * pixelHeight};
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event != SDL_WINDOWEVENT_FOCUS_GAINED &&
                e.window.event != SDL_WINDOWEVENT_FOCUS_LOST)
                return;
            ev.type = InputEvent::Type::Focus;
            ev.focused = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
            break;
        default:
            return;
    }
    out.push_back(std::move(ev));
}

}  // namespace engine
