#pragma once
// Keys, mouse buttons and touches as the game reads them: held, down in this
// frame, up in this frame. Screen positions are pixels with the origin at the
// lower-left corner of the window, y up. The mouse also acts as the first
// touch. Platform backends, tests and the replayer all feed the same queue.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class Key : uint16_t {
    None = 0,
    A = 'a',
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0 = '0',
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Space = ' ',
    Return = 13,
    Escape = 27,
    Backspace = 8,
    Tab = 9,
    Delete = 127,
    Left = 300,
    Right,
    Up,
    Down,
    Home,
    End,
    PageUp,
    PageDown,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Plus,
    Minus,
    KeypadPlus,
    KeypadMinus,
    KeypadEnter,
    Count
};
const char* KeyName(Key k);
Key KeyFromName(const std::string& name);

struct InputEvent {
    enum class Type : uint8_t { PointerDown, PointerUp, PointerMove, KeyDown, KeyUp, Text, Wheel, Focus };
    Type type = Type::PointerMove;
    int button = 0;  // mouse button (0 left, 1 right, 2 middle) or touch id + 16
    Key key = Key::None;
    Vec2 position{};  // pointer events
    float wheel = 0;
    bool focused = true;
    std::string text;  // text input (UTF-8)
    bool operator==(const InputEvent&) const = default;
};

struct Touch {
    enum class Phase : uint8_t { Began, Moved, Stationary, Ended };
    int fingerId = 0;
    Vec2 position{};
    Phase phase = Phase::Began;
};

class Input {
  public:
    static bool GetKey(Key k);
    static bool GetKeyDown(Key k);
    static bool GetKeyUp(Key k);
    static bool anyKeyDown();
    static bool GetMouseButton(int b);
    static bool GetMouseButtonDown(int b);
    static bool GetMouseButtonUp(int b);
    static Vec2 mousePosition();
    static float mouseWheel();
    static int touchCount();
    static Touch GetTouch(int i);
    // UTF-8 text typed in this frame.
    static const std::string& inputString();

    // Queues an event; it takes effect in the input phase of the next frame.
    static void Inject(const InputEvent& e);
    static void InjectPointerDown(Vec2 p, int button = 0) {
        Inject({InputEvent::Type::PointerDown, button, Key::None, p});
    }
    static void InjectPointerUp(Vec2 p, int button = 0) {
        Inject({InputEvent::Type::PointerUp, button, Key::None, p});
    }
    static void InjectPointerMove(Vec2 p) { Inject({InputEvent::Type::PointerMove, 0, Key::None, p}); }
    static void InjectClick(Vec2 p) {
        InjectPointerDown(p);
        InjectPointerUp(p);
    }
    static void InjectKeyDown(Key k) { Inject({InputEvent::Type::KeyDown, 0, k}); }
    static void InjectKeyUp(Key k) { Inject({InputEvent::Type::KeyUp, 0, k}); }
    static void InjectText(const std::string& t) {
        InputEvent e{InputEvent::Type::Text};
        e.text = t;
        Inject(e);
    }

    // Called by the engine in the input phase: clears the per-frame flags and
    // applies the queued events. Returns the events applied, for the recorder.
    static const std::vector<InputEvent>& BeginFrame();
    static void Reset();
    // The events the last input phase applied.
    static const std::vector<InputEvent>& appliedThisFrame();

    // Pointer events produced this frame, for the interface's dispatcher.
    struct PointerEdge {
        int pointerId;
        bool down;  // false: up
        Vec2 position;
    };
    static const std::vector<PointerEdge>& pointerEdges();
};

}  // namespace engine
